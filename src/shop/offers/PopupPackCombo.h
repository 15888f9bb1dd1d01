#pragma once

#include "heroes/HeroGrowth.h"
#include "platform/scene/Component.h"
#include "shop/rewards/BuyPackDialogParams.h"

namespace vq {

class Button;
class HeroUIManager;
class RewardCard;
class Text;

/// One page of the combo dialog: a pack that can be taken once. It holds either soul stones, or heroes with coins and
/// gems; the starter pack and the spin pack have fixed contents. Template: ui/offers/ComboPage.
class PopupPackCombo : public Component {
public:
    static constexpr int kStarterPack = 5;
    static constexpr int kSpinPack = 10;

    static void describe(Schema<PopupPackCombo>& schema);
    static bool IsTaken(int pack);

    void OnShow();
    void OnHide() { object().SetActive(false); }
    /// Pays the goods that the pack dialog has not shown yet.
    void OnDisable() override { goodsToShow.PayOff(); }
    /// Counts the purchase, marks the pack taken, hands its heroes out and owes its goods, all in this step; the
    /// celebrations and the pack dialog that follow only show them.
    void OnBuy();

    int id = 0;
    std::vector<int> idItem;  ///< Heroes, in the order of their celebrations.
    int coin = 0;
    int gem = 0;
    std::vector<int> id_scroll;  ///< Kinds of soul stones, and their amounts.
    std::vector<int> value_scroll;
    bool isStarterPack = false;

private:
    /// Everything but the heroes.
    BuyPackDialogParams Goods() const;
    /// Opens the next celebration, or else the pack dialog; comes back here when that has closed.
    void ShowNext();
    void ContinueAfter(BaseDialog* dialog);

    Ref<Button> btnBuy;
    Refs<RewardCard> contents;
    Refs<HeroUIManager> figures;  ///< One for each hero, as are the names.
    Refs<Text> txtNames;

    std::vector<HandedOutHero> heroesToShow;
    /// Owed at the purchase: the fragments of owned heroes, which their cards show, and then what the pack dialog
    /// shows after them.
    OwedHold goodsToShow;
};

}  // namespace vq
