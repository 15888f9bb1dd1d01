#pragma once

#include "skills/units/UnitSkill.h"

namespace vq {

/// Fires a set of units, one after another. It sends no news, so the move ends by its own clock.
class Volley : public UnitSkill {
public:
    static void describe(Schema<Volley>& schema);

    std::string Flaw() const override;

protected:
    /// How the two hit records are spread over the units.
    enum class Damage {
        LastIsFinal,       ///< The lighter record for each, and the final one for the last.
        Split,             ///< An equal share of the final record, with hardly any push.
        SplitPlusLighter,  ///< The same, and the lighter record's damage on top of each share.
    };

    explicit Volley(Damage damage) : damage(damage) {}

    void Launch() override;
    void Fire();
    /// Where a unit starts: at its marker, unless a class knows better.
    virtual Vec2 Origin(int index) const;
    virtual Vec2 Direction(Vec2 origin) const;

    bool followOwnerRight = false;  ///< Units fly level, and not at the opponent.
    float timeStartAttack = 0;      ///< Before the first unit; the close-up of the player lasts as long.

private:
    void CleanUp() override { WithdrawUnits(false); }
    int UnitCount() const { return tfUnits.empty() ? unitCount : Count(tfUnits); }
    Blow BlowOfUnit(int index) const;
    float StartTime(int index) const;

    Damage damage;
    Prefab unit;
    Prefab unitNormal;          ///< If set, all units but the last.
    std::vector<Vec2> tfUnits;  ///< A marker for each unit, in the owner's frame.
    int unitCount = 0;          ///< For the volleys that have no markers.
    float timeNextAttack = 0;
    bool useHitTimerCustom = false;
    std::vector<float> hitTimerCustom;  ///< Each unit's own `timeNextAttack`, so it too counts times the unit's index.
};

/// Light shots, and a heavy one to finish.
class UltraSalvo : public Volley {
public:
    UltraSalvo() : Volley(Damage::LastIsFinal) {}
};

class UltraDS : public Volley {
public:
    UltraDS() : Volley(Damage::SplitPlusLighter) {}
};

class SpearVolley : public Volley {
public:
    SpearVolley() : Volley(Damage::Split) {}
};

/// Level shots from the skill's own place, without a close-up.
class CrescentVolley : public Volley {
public:
    CrescentVolley() : Volley(Damage::LastIsFinal) { followOwnerRight = true; }

private:
    void Launch() override { Fire(); }
    Vec2 Origin(int /*index*/) const override { return object().Position(); }
};

}  // namespace vq
