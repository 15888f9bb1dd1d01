#pragma once

#include "skills/beams/PushedSkill.h"

namespace vq {

class LineRenderer;

/// A skill that strikes along the line from its root to its tip.
class Beam : public PushedSkill {
public:
    static void describe(Schema<Beam>& schema);

    void Awake() override { endPointStart = endPoint->at; }
    /// Looks far ahead of the root, however short the beam still is.
    bool CanHitOppenent() override;
    std::string Flaw() const override;

protected:
    void Launch() override;
    physics::Contacts Reach() const override;
    Vec2 Direction() const { return startPoint->WorldMatrix().x.Normalized(); }
    void RedrawLine() const;

    Ref<Object> startPoint;
    Ref<Object> endPoint;

private:
    physics::Contacts BoxAhead(float length) const;

    Ref<LineRenderer> lineRenderer;
    Vec2 endPointStart;
    bool isCircleHit = false;  ///< Only the tip strikes.
};

/// Lightning of a fixed length.
class SkillLighNight : public Beam {
public:
    SkillLighNight() {
        UseUltimateRecords();
        hitCount = 0;
    }

private:
    void Run() override { CheckHit(); }
    Prefab LighterFx() const override { return FxOf(hitData); }
};

}  // namespace vq
