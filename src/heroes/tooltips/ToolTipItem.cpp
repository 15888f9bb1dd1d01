#include "heroes/tooltips/ToolTipItem.h"

#include "data/match/GradeArt.h"
#include "data/tables/Records.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/common/Reward.h"

namespace vq {

namespace {

/// The bubble's middle stays this far from the canvas's sides.
constexpr float kSideMargin = 85;
/// How far the top of the bubble lies above its point when it stands above it.
constexpr float kTopAbove = 103;

}  // namespace

VQ_COMPONENT(ToolTipItem);

void ToolTipItem::describe(Schema<ToolTipItem>& schema) {
    schema.Base<Bubble>();
    VQ_FIELDS(imgIcon, txtValue, spriteItems);
}

void ToolTipItem::Show(Vec2 pos, const GiftItem& item, Action hide, float hideTime) {
    constexpr Side kAbove{75, -20, true};
    constexpr Side kBelow{-60, 5, false};
    imgIcon->sprite = GetIcon(item);
    SetActive(imgIcon, bool(imgIcon->sprite));
    txtValue->SetText(Reward::From(item).AmountText());
    // Above the point, clear of what lies under it, unless the canvas's top edge would cut it.
    const bool fitsAbove = pos.y + kTopAbove <= object().LocalRect().Size().y / 2;
    Open(pos, HalfCanvasWidth() - kSideMargin, fitsAbove ? kAbove : kBelow, std::move(hide), hideTime);
}

Sprite ToolTipItem::GetIcon(const GiftItem& item) const {
    if (item.itemType != CurrencyType::STONE || item.itemLevel < 0) return spriteItems.at(int(item.itemType));
    return item.itemLevel < Reward::kStoneKinds ? GradeArt::spritesStone(item.itemLevel) : Sprite{};
}

}  // namespace vq
