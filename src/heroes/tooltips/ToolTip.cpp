/*
 * Fills in the title and text, shrinks the bubble if its area is too narrow, and leaves placing
 * and closing to Bubble::Open.
 */
#include "heroes/tooltips/ToolTip.h"

#include <algorithm>

#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"

namespace vq {

namespace {

/// How much of the background, which is clear at its sides, may leave the canvas.
constexpr float kOverhang = 20;

}  // namespace

VQ_COMPONENT(ToolTip);

void ToolTip::describe(Schema<ToolTip>& schema) {
    schema.Base<Bubble>();
    VQ_FIELDS(txtTitle, txtInfo, btnClose);
}

void ToolTip::Show(Vec2 pos, const std::string& title, const std::string& info, Action hide, float hideTime,
                   std::optional<Rect> within) {
    constexpr Side kAbove{100, -25, false};
    constexpr Side kBelow{-80, -10, true};
    txtTitle->SetText(title);
    txtInfo->SetText(info);
    const float half = rtfBg->size.x / 2 - kOverhang;
    const Rect area = within.value_or(Rect{{-HalfCanvasWidth(), 0}, {HalfCanvasWidth(), 0}});
    // Never enlarges. A background 640 wide has a half of 300; in an area of 480 the scale is 0.8.
    const float scale = std::min(1.0f, area.Size().x / (2 * half));
    rtfToolTip->scale = {scale, scale};
    const float left = area.min.x + half * scale;
    // Both bounds then meet in the middle, and max() keeps rounding from crossing them. Points in
    // the lower half get the bubble above.
    Open(pos, left, std::max(left, area.max.x - half * scale), pos.y < 0 ? kAbove : kBelow, std::move(hide), hideTime);
}

}  // namespace vq
