/*
 * Supplies sample parameters for seven shop and reward dialogs, so that `open dialog NAME` can
 * show them without a purchase or a won fight.
 */
#include "match/results/RewardParams.h"
#include "shop/PopupIapParams.h"
#include "shop/dormant/SalePopups.h"
#include "shop/offers/OfferParams.h"
#include "shop/rewards/BuyPackDialogParams.h"
#include "shop/rewards/RewardDialogParams.h"
#include "tools/playtest/Samples.h"

namespace vq {

SAMPLE_DIALOG(BuyZeniDialog) {
    return std::make_shared<OwedRewardParams>(Reward::Fragments(1, 5).Owe("Sample"), true);
}

SAMPLE_DIALOG(PopupBuyPacks) {
    return std::make_shared<OwedPackParams>(BuyPackDialogParams::OnGetStarterPack("Sample").Owe());
}

SAMPLE_DIALOG(PopupShowReward) {
    // The bundle must be filled before it is dealt. It is a local, and only what Deal returns
    // reaches the dialog.
    RewardParams bundle;
    bundle.OnGetEpicData();
    return bundle.Deal();
}

SAMPLE_DIALOG(PopupPackChap1) {
    return std::make_shared<PopupPackChapterParams>(0);
}

SAMPLE_DIALOG(PackCombo) {
    return std::make_shared<PopupComboParams>(0);
}

SAMPLE_DIALOG(PopupCardHeroSale) {
    return std::make_shared<PopupCardHeroSaleParams>(1);
}

SAMPLE_DIALOG(PopupIAP) {
    return std::make_shared<PopupIapParams>(ShopPanel::GEMS);
}

}  // namespace vq
