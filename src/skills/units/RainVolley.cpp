/*
 * Places the units of two volleys that fall straight down on the opponent. The first scatters them
 * at a fixed height above it. The second sends up a lead shot, and fires once that has left the
 * camera's view.
 */
#include "skills/units/RainVolley.h"

#include "fighters/BaseCharacter.h"
#include "platform/core/Random.h"
#include "platform/scene/Schema.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {

namespace {

constexpr float kDropScatter = 50;
constexpr float kDropHeight = 300;
constexpr int kRainScatter = 30;
constexpr float kRainAboveView = 150;
constexpr float kLeadAngle = 45;

}  // namespace

VQ_COMPONENT(UltraFallingVolley);
VQ_COMPONENT(BroadsideVolley);

// Read when the volley fires, so a unit that still waits does not follow the opponent.
Vec2 UltraFallingVolley::Origin(int /*index*/) const {
    return OpponentPosition() + Vec2{Random().Range(-kDropScatter, kDropScatter), kDropHeight};
}

void BroadsideVolley::describe(Schema<BroadsideVolley>& schema) {
    schema.Base<Volley>();
    VQ_FIELDS(tfStart, speedStart);
}

void BroadsideVolley::Launch() {
    FocusOnPlayer();
    CameraFxHandle::I().ResetShow();
    Aim(owner->Right());
    // Run leaves this true after firing, so each launch has to clear it.
    isAttack = false;
    tfStart->at = {};
    tfStart->angle = kLeadAngle;
    tfStart->SetActive(true);
}

void BroadsideVolley::Run() {
    if (isAttack) return;
    if (tfStart->Position().y < CameraFxHandle::I().top) {
        tfStart->at += Vec2::FromAngle(kLeadAngle) * speedStart * Time().delta;
        return;
    }
    isAttack = true;
    tfStart->SetActive(false);
    // The units' start times count from here, so timeStartAttack passes after the lead shot has
    // gone.
    Fire();
}

Vec2 BroadsideVolley::Origin(int /*index*/) const {
    const auto scatter = float(Random().Range(-kRainScatter, kRainScatter));
    return {OpponentPosition().x + scatter, CameraFxHandle::I().top + kRainAboveView};
}

}  // namespace vq
