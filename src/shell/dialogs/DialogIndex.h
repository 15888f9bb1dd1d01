#pragma once

#include <string_view>

namespace vq {

enum class DialogIndex {
    None = -1,
    MessageDialog = 2,
    ExitGameDialog,
    BuyZeniDialog = 5,
    MessageWithOptionDialog,
    BuyDiamondDialog,
    BuyStarterPackDialog,
    YesNoDialog,
    BoosterDialog,
    AchievementDialog,
    RatingDialog = 20,
    NoelPackDialog = 22,
    NoelGiftDialog,
    PopupShowReward,
    PopupIAP,
    PopupBuyPacks,
    PopupConvert,
    PopupRemoveAds,
    PopupPackMoney,
    PopupCardHeroSale,
    PopupPackChap1,
    PopupUnlock,
    PopupInforRank,
    PopupSuperSale,
    PopupHeroSale,
    PopupShowCardHero,
    MessageShopViewDialog,
    BuyBoosterDialog,
    SettingView,
    PackCombo,
    PopupRankup,
    PopupLife,
    PopupTicketSpin,
    popupTalent,
    OnlineAndFreeDialog,
    BoosterDialog3vs3,
    PopupPremiumPass,
};

/// The name of a dialog's template in content/ui/dialogs; empty for a number that has no dialog.
std::string_view TemplateName(DialogIndex dialog);

/// The base of what a dialog is opened with. It travels as a `std::shared_ptr`; see `ParamsAs`.
struct DialogParams {
    virtual ~DialogParams() = default;
};

}  // namespace vq
