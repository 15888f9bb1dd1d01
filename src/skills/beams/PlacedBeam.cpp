/*
 * Sends a ball to a target and opens the beam where it arrives. Launch hides tfMain and starts the
 * flight, whose end calls OpenBeam; until then Run sees tfMain inactive and checks no hits.
 * CleanUp kills the flight when the skill is taken back.
 */
#include "skills/beams/PlacedBeam.h"

#include "fighters/BaseCharacter.h"
#include "match/stage/MapInfo.h"
#include "platform/scene/Schema.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {

namespace {

constexpr float kAboveCamera = 120;
constexpr float kPastOpponent = 50;

}  // namespace

VQ_COMPONENT(BallBeam);
VQ_COMPONENT(UltraBallBeam);

void PlacedBeam::describe(Schema<PlacedBeam>& schema) {
    schema.Base<Beam>();
    VQ_FIELDS(tfStartBall, tfMain, timeStartBall);
}

void PlacedBeam::Launch() {
    Beam::Launch();
    tfMain->SetActive(false);
    // Reset before BallTarget is called, which may read the ball's height.
    tfStartBall->at = {};
    tfStartBall->SetActive(true);
    flight = tween::Move(*tfStartBall, BallTarget(), timeStartBall).OnComplete({this, &PlacedBeam::OpenBeam});
}

void PlacedBeam::OpenBeam() {
    tfMain->SetPosition(tfStartBall->Position());
    tfMain->SetActive(true);
    // A beam from the sky ends on the floor.
    const Vec2 tip = endPoint->Position();
    // With the ground at -100, a tip at -300 is raised to -100, and one at 50 stays.
    endPoint->SetPosition({tip.x, std::max(tip.y, MapInfo::Current().ground)});
    RedrawLine();
}

void PlacedBeam::Run() {
    if (tfMain->ActiveSelf()) CheckHit();
}

Vec2 BallBeam::BallTarget() const {
    return {OpponentPosition().x, CameraFxHandle::I().top};
}

void UltraBallBeam::describe(Schema<UltraBallBeam>& schema) {
    schema.Base<PlacedBeam>();
    VQ_FIELDS(targetTop);
}

Vec2 UltraBallBeam::BallTarget() const {
    const CameraFxHandle& camera = CameraFxHandle::I();
    const float x = OpponentPosition().x;
    if (targetTop) return {x, camera.object().Position().y + kAboveCamera};
    // Takes whichever point lies farther out: with the opponent at 300 and the right edge at 320
    // the ball goes to 350, and with the edge at 400 to 400.
    return {owner->Flip() ? std::min(x - kPastOpponent, camera.left) : std::max(x + kPastOpponent, camera.right),
            tfStartBall->Position().y};
}

void UltraBallBeam::OpenBeam() {
    PlacedBeam::OpenBeam();
    tfStartBall->SetActive(false);
}

}  // namespace vq
