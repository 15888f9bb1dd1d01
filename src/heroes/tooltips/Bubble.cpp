/*
 * Places a bubble beside a point, aims its tail and closes it by timer or by OnClose, which also
 * runs the caller's hide action.
 */
#include "heroes/tooltips/Bubble.h"

#include <algorithm>

#include "platform/scene/Schema.h"

namespace vq {

namespace {

constexpr float kTailInset = 60;

}  // namespace

void Bubble::describe(Schema<Bubble>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(rtfToolTip, rtfBg, tail);
    VQ_HANDLERS(OnClose);
}

void Bubble::Open(Vec2 point, float left, float right, Side side, Action hide, float hideTime) {
    onHide = std::move(hide);
    const float scale = rtfToolTip->scale.x;
    // The left bound wins if the two cross.
    const float x = std::max(left, std::min(point.x, right));
    rtfToolTip->at = {x, point.y + side.rise * scale};
    rtfBg->at = {0, side.backgroundY};
    rtfBg->scale = {1, side.isFlipped ? -1.0f : 1.0f};
    const float tailReach = rtfBg->size.x / 2 - kTailInset;
    // The tail moves in the bubble's own units, hence the division: 50 off centre at scale 0.5 is
    // 100.
    tail->at.x = std::clamp((point.x - x) / scale, -tailReach, tailReach);

    // An earlier tooltip's timer would otherwise close this one early.
    CancelDelayedCalls();
    if (hideTime > 0) After(hideTime, [this] { OnClose(); });
    object().SetActive(true);
}

void Bubble::OnClose() {
    CancelDelayedCalls();
    object().SetActive(false);
    onHide();
}

}  // namespace vq
