#include "fighters/body/FighterShadow.h"

#include "fighters/body/FighterMoveController2D.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

constexpr float kHalvingHeight = 90;

}  // namespace

VQ_COMPONENT(FighterShadow);

void FighterShadow::Awake() {
    mover = object().FindInParents<FighterMoveController2D>();
    atFeet = object().at;
}

void FighterShadow::LateUpdate() {
    if (!mover->mapInfo) return;
    const float height = std::max(mover->object().Position().y - mover->StandingHeight(), 0.0f);
    object().at = atFeet - Vec2{0, height};
    object().scale = Vec2{1, 1} / (1 + height / kHalvingHeight);
}

}  // namespace vq
