#pragma once

#include "skills/MultiHitSkill.h"

namespace vq {

/// Erupts from the ground under the camera, and strikes far around.
class UltraQuake : public MultiHitSkill {
public:
    static void describe(Schema<UltraQuake>& schema);

    UltraQuake() { lighterFxOnVictim = finalFxOnVictim = true; }

    std::string Flaw() const override { return tfFx ? MultiHitSkill::Flaw() : "tfFx is not set"; }

private:
    void Launch() override;
    void Run() override { CheckHit(); }
    physics::Contacts Reach() const override;

    Ref<Object> tfFx;
    float timeLeft = 0;
};

/// Strikes the opponent wherever it stands.
class UltimateEye : public MultiHitSkill {
public:
    static void describe(Schema<UltimateEye>& schema);

    UltimateEye() { UseUltimateRecords(); }

private:
    void Run() override;
    Prefab LighterFx() const override { return FxOf(hitNormal); }

    Ref<Object> tfFx;  ///< An optional picture that stays on the victim.
};

}  // namespace vq
