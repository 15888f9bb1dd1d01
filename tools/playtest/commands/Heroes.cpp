/*
 * Supplies sample parameters for five hero dialogs, so that `open dialog NAME` can show them
 * without playing up to them.
 */
#include "heroes/cards/PopupShowCardHeroParams.h"
#include "heroes/ranks/RankParams.h"
#include "heroes/roster/MessageShopViewDialogParams.h"
#include "platform/text/Localization.h"
#include "tools/playtest/Samples.h"

namespace vq {

SAMPLE_DIALOG(PopupRankup) {
    return std::make_shared<PopupRankupParams>(0);
}

SAMPLE_DIALOG(PopupInforRank) {
    return std::make_shared<InforRankParams>(0);
}

SAMPLE_DIALOG(PopupUnlock) {
    return std::make_shared<PopupUnlockParams>(1);
}

SAMPLE_DIALOG(PopupShowCardHero) {
    return std::make_shared<PopupShowCardHeroParams>(Reward::Fragments(0, 3).Owe("Sample"), true);
}

SAMPLE_DIALOG(MessageShopViewDialog) {
    // The inner text is looked up first and fills the outer one, so both come out in the current
    // language.
    return std::make_shared<MessageShopViewDialogParams>(3, 10,
                                                         Localize("Heroes.NotiValue", Localize("Heroes.Fragment")));
}

}  // namespace vq
