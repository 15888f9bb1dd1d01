#pragma once

#include "skills/units/Volley.h"

namespace vq {

/// Units drop from high above the opponent.
class UltraFallingVolley : public Volley {
public:
    UltraFallingVolley() : Volley(Damage::Split) {}

private:
    Vec2 Origin(int index) const override;
    Vec2 Direction(Vec2 /*origin*/) const override { return {0, -1}; }
};

/// A lead shot climbs out of the view, and then the units rain on the opponent.
class BroadsideVolley : public Volley {
public:
    static void describe(Schema<BroadsideVolley>& schema);

    BroadsideVolley() : Volley(Damage::SplitPlusLighter) {}

    std::string Flaw() const override { return tfStart && speedStart > 0 ? Volley::Flaw() : "it needs a lead shot"; }

private:
    void Launch() override;
    void Run() override;
    Vec2 Origin(int index) const override;
    Vec2 Direction(Vec2 /*origin*/) const override { return {0, -1}; }

    Ref<Object> tfStart;  ///< The lead shot.
    float speedStart = 0;
    bool isAttack = false;
};

}  // namespace vq
