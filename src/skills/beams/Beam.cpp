/*
 * Gives beams their shape: a root, a tip, and a box or circle query measured from them. Launch
 * puts the tip back and redraws the line. Code that moves the tip afterwards must call RedrawLine
 * itself, as hits follow the points and not the picture.
 */
#include "skills/beams/Beam.h"

#include "platform/particles/LineRenderer.h"
#include "platform/scene/Schema.h"

namespace vq {

namespace {
constexpr float kClashReach = 2000;
}

VQ_COMPONENT(SkillLighNight);

void Beam::describe(Schema<Beam>& schema) {
    schema.Base<PushedSkill>();
    VQ_FIELDS(startPoint, endPoint, lineRenderer, isCircleHit);
}

std::string Beam::Flaw() const {
    return startPoint && endPoint ? PushedSkill::Flaw() : "a beam needs its startPoint and endPoint";
}

void Beam::Launch() {
    PushedSkill::Launch();
    // An earlier cast may have moved the tip.
    endPoint->at = endPointStart;
    RedrawLine();
}

bool Beam::CanHitOppenent() {
    return MeetsFighter(BoxAhead(kClashReach));
}

physics::Contacts Beam::Reach() const {
    if (isCircleHit) return CircleAt(endPoint->Position(), height);
    return BoxAhead(Distance(startPoint->Position(), endPoint->Position()));
}

physics::Contacts Beam::BoxAhead(float length) const {
    // The box is placed by its middle: a root at x = 100 with length 200 to the right gives a
    // centre of 200, covering 100 to 300.
    const Vec2 centre = startPoint->Position() + Direction() * length / 2;
    return physics::OverlapBox(centre, {length, height}, Direction().Angle(), targetMask);
}

// In the line's own coordinates, so that its picture is mirrored with the beam.
void Beam::RedrawLine() const {
    if (!lineRenderer) return;
    const Affine toLine = lineRenderer->object().WorldMatrix().Inverse();
    lineRenderer->worldSpace = false;
    lineRenderer->SetPoint(0, toLine * startPoint->Position());
    lineRenderer->SetPoint(1, toLine * endPoint->Position());
}

}  // namespace vq
