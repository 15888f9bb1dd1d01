#pragma once

#include "skills/units/UnitSkill.h"

namespace vq {

/// Pins the opponent with one unit, and then sends a second from the owner, whose last hit ends the move.
class TwoStageSkill : public UnitSkill {
public:
    static void describe(Schema<TwoStageSkill>& schema);

    std::string Flaw() const override { return unit1 && unit2 ? "" : "a two-stage skill needs both units"; }

protected:
    void Launch() override;
    virtual void EndSkill() { Report(News::Ended); }

    Vec2 u2Right;  ///< Where the second unit will fly.

private:
    void Attack2();
    void CleanUp() override { WithdrawUnits(true); }

    Prefab unit1;
    Prefab unit2;
    Vec2 unit2Pos;  ///< In the owner's frame.
    float delaySpawnUnit2 = 0;
    float unit2Delay = 0;  ///< How long the second unit hangs there before it flies.
};

/// The second unit flies to where the opponent stood.
class UltraPalm : public TwoStageSkill {};

/// The second unit falls straight down, and the move closes with an effect on the owner.
class UltraVerdict : public TwoStageSkill {
public:
    static void describe(Schema<UltraVerdict>& schema);

private:
    void Launch() override;
    void EndSkill() override;

    Prefab fxEnd;
};

}  // namespace vq
