#include "heroes/tooltips/ToolTip.h"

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

void ToolTip::Show(Vec2 pos, const std::string& title, const std::string& info, Action hide, float hideTime) {
    constexpr Side kAbove{100, -25, false};
    constexpr Side kBelow{-80, -10, true};
    txtTitle->SetText(title);
    txtInfo->SetText(info);
    const float reach = HalfCanvasWidth() - (rtfBg->size.x / 2 - kOverhang);
    Open(pos, reach, pos.y < 0 ? kAbove : kBelow, std::move(hide), hideTime);
}

}  // namespace vq
