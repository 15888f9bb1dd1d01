#include "match/results/RewardParams.h"
#include "shop/PopupIapParams.h"
#include "shop/rewards/BuyPackDialogParams.h"
#include "shop/rewards/RewardDialogParams.h"
#include "tools/playtest/Samples.h"

namespace vq {

SAMPLE_DIALOG(BuyZeniDialog) {
    return std::make_shared<HeroFragmentDialogParams>(1, 5, "Sample");
}

SAMPLE_DIALOG(PopupBuyPacks) {
    return std::make_shared<BuyPackDialogParams>(BuyPackDialogParams::OnGetStarterPack("Sample"));
}

SAMPLE_DIALOG(PopupShowReward) {
    const auto bundle = std::make_shared<RewardParams>();
    bundle->OnGetEpicData();
    return bundle;
}

SAMPLE_DIALOG(PopupIAP) {
    return std::make_shared<PopupIapParams>(ShopPanel::GEMS);
}

}  // namespace vq
