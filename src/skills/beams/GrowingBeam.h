#pragma once

#include "skills/beams/Beam.h"

namespace vq {

/// A beam that grows by its push speed, and loses a clash when it is pushed back to nothing.
class GrowingBeam : public Beam {
public:
    float Length() const { return currentDistance; }

protected:
    void Launch() override;

private:
    void Run() override;
    void FitBody() const;

    float currentDistance = 0;
};

class StraightBeam : public GrowingBeam {
public:
    static void describe(Schema<StraightBeam>& schema);

    StraightBeam() {
        UseUltimateRecords();
        lighterFxOnVictim = true;
    }

private:
    void OnFinalHit() override;

    bool waitAnimCompleted = false;  ///< The final hit hides the beam, and leaves the move to its own clock.
};

/// Its final hit keeps the rhythm, announced by the last lighter one.
class UltraStraightBeam : public GrowingBeam {
public:
    UltraStraightBeam() {
        hitCount = 4;
        finalHitWaits = true;
    }

private:
    Prefab LighterFx() const override { return hitTime == hitCount ? FxOf(hitData) : GrowingBeam::LighterFx(); }
};

}  // namespace vq
