#pragma once

#include "shell/dialogs/BaseDialog.h"
#include "shop/gifts/OnlineParams.h"

namespace vq {

class AchievementDialog;
class Button;
class NoelGiftDialog;
class PopupDailyGift;
class TabStrip;

/// The gifts dialog: online-time gifts, gifts for videos and the login calendar, each on a tab.
class OnlineAndFreeDialog : public BaseDialog {
public:
    static void describe(Schema<OnlineAndFreeDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkIn() override;
    void OnToggle(OnlineTab tab);

private:
    void CheckNoti();

    Ref<NoelGiftDialog> noelGiftDialog;
    Ref<AchievementDialog> achievementDialog;
    Ref<PopupDailyGift> popupDaily;
    Ref<TabStrip> tabs;
    Refs<Button> toggles;
    Ref<Object> objNotiOnline;
    Ref<Object> objNotiFree;
    std::optional<OnlineTab> shownTab;
};

}  // namespace vq
