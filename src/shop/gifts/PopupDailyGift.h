#pragma once

#include "platform/scene/Component.h"
#include "shell/common/Reward.h"
#include "shop/gifts/DailyItemUI.h"

namespace vq {

/// The login calendar: a gift for each game day, which claims itself a second after the page opens. After its last day
/// it starts over.
class PopupDailyGift : public Component {
public:
    enum class TypeItem { COIN, GEM, COMMON_KEY, EPIC_KEY, HERO_0, RANDOM_HERO, STONE };

    struct DailyItem {
        static void describe(Schema<DailyItem>& schema);

        TypeItem typeItem = TypeItem::COIN;
        int value = 0;
        int itemLevel = 0;  ///< The grade of soul stones.

        /// For every kind but a whole hero.
        Reward AsReward() const;
    };

    static void describe(Schema<PopupDailyGift>& schema);

    const std::vector<DailyItem>& Days() const { return dailyItems; }
    void Show();
    void OnClaim();
    /// Closes the page; after a claim a sale may follow.
    void Back();
    void OnShowCoinPacks();
    void OnShowGemPacks();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Marks each day's tile and shows its gift.
    void ShowDays();
    DailyItemUI::Look LookOf(const DailyItem& item) const;

    std::vector<DailyItem> dailyItems;
    Refs<DailyItemUI> dailyItemUIs;
    std::vector<Sprite> spriteItem;  ///< By `TypeItem`.
    int _giftId = 0;
    bool isCollected = false;  ///< Since the last sale that closing the page brought.
};

}  // namespace vq
