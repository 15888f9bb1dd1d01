#pragma once

#include <vector>

#include "heroes/tooltips/Bubble.h"
#include "platform/render/Sprite.h"

namespace vq {

struct GiftItem;
class Image;
class Text;

/// A bubble that shows one reward.
class ToolTipItem : public Bubble {
public:
    static void describe(Schema<ToolTipItem>& schema);

    /// Points at `pos` from above it, or from below it when the canvas has no room above.
    void Show(Vec2 pos, const GiftItem& item, Action hide, float hideTime);
    /// Empty for a kind of stone that there is not.
    Sprite GetIcon(const GiftItem& item) const;
    bool isShow() const { return object().ActiveSelf(); }

private:
    Ref<Image> imgIcon;
    Ref<Text> txtValue;
    std::vector<Sprite> spriteItems;  ///< By `CurrencyType`.
};

}  // namespace vq
