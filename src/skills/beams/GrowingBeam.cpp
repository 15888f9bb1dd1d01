/*
 * Moves the beam's tip by the push speed and refits the collider and the line. Taps lengthen the
 * beam and an opposing push works against them, until a length of 0 or less reports a lost clash.
 */
#include "skills/beams/GrowingBeam.h"

#include "platform/scene/Schema.h"

namespace vq {

namespace {

constexpr float kGrowthPerPush = 3;
constexpr float kTipInset = 1;

}  // namespace

VQ_COMPONENT(StraightBeam);
VQ_COMPONENT(UltraStraightBeam);

void GrowingBeam::Launch() {
    Beam::Launch();
    currentDistance = Distance(startPoint->Position(), endPoint->Position());
    FitBody();
}

void GrowingBeam::Run() {
    if (isEndSkill) return;
    currentDistance += TakeStep() * kGrowthPerPush;
    const float toTip = currentDistance - (moveSpeed > 0 ? kTipInset : 0);
    // A held beam's tip stays put, while currentDistance and the collider go on changing.
    if (!IsHeldByHit()) endPoint->SetPosition(startPoint->Position() + Direction() * toTip);
    FitBody();
    RedrawLine();
    if (currentDistance <= 0) Report(News::LostClash);
    CheckHit();
}

void GrowingBeam::FitBody() const {
    if (auto* body = object().Find<BoxCollider>()) {
        body->size.x = currentDistance;
        body->offset.x = currentDistance / 2;
    }
}

void StraightBeam::describe(Schema<StraightBeam>& schema) {
    schema.Base<Beam>();
    VQ_FIELDS(waitAnimCompleted);
}

void StraightBeam::OnFinalHit() {
    // Skips the base's report of News::Ended.
    if (waitAnimCompleted) return object().SetActive(false);
    GrowingBeam::OnFinalHit();
}

}  // namespace vq
