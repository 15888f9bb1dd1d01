#pragma once

#include "skills/MultiHitSkill.h"

namespace vq {

/// Erupts from the ground under the camera, and strikes far around.
class UltraEdward : public MultiHitSkill {
public:
    static void describe(Schema<UltraEdward>& schema);

    UltraEdward() { lighterFxOnVictim = finalFxOnVictim = true; }

    std::string Flaw() const override { return tfFx ? MultiHitSkill::Flaw() : "tfFx is not set"; }

private:
    void Launch() override;
    void Run() override { CheckHit(); }
    physics::Contacts Reach() const override;

    Ref<Object> tfFx;
    float timeLeft = 0;
};

/// Strikes the opponent wherever it stands.
class UltimateItachi : public MultiHitSkill {
public:
    static void describe(Schema<UltimateItachi>& schema);

    UltimateItachi() { UseUltimateRecords(); }

private:
    void Run() override;
    Prefab LighterFx() const override { return FxOf(hitNormal); }

    Ref<Object> tfFx;  ///< An optional picture that stays on the victim.
};

}  // namespace vq
