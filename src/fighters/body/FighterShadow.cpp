/*
 * Each late update measures the fighter's height over its standing height and derives place, size
 * and opacity from the values stored in `Awake`, so nothing accumulates.
 */
#include "fighters/body/FighterShadow.h"

#include "fighters/body/FighterMoveController2D.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(FighterShadow);

void FighterShadow::describe(Schema<FighterShadow>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(halvingHeight, fadingHeight);
}

void FighterShadow::Awake() {
    mover = object().FindInParents<FighterMoveController2D>();
    group = object().Find<CanvasGroup>();
    atFeet = object().at;
    scaleAtFeet = object().scale;
    if (group) alphaAtFeet = group->alpha;
}

void FighterShadow::LateUpdate() {
    if (!mover->mapInfo) return;
    const float height = std::max(mover->object().Position().y - mover->StandingHeight(), 0.0f);
    // Lowers the object by as much as the fighter has risen.
    object().at = atFeet - Vec2{0, height};
    // At a height of 90 with `halvingHeight` 90 the divisor is 2; at 180 it is 3.
    object().scale = scaleAtFeet / (1 + height / halvingHeight);
    if (group && fadingHeight > 0) group->alpha = alphaAtFeet / (1 + height / fadingHeight);
}

}  // namespace vq
