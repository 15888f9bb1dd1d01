/*
 * Hosts three gift pages under one strip of tabs and drives their life cycle itself. Setup always
 * ends in OnToggle, which hides the pages not wanted, sets up and walks in the chosen one, and
 * brings the notice dots up to date. The calendar is a popup with its own Show and Back, so it is
 * handled apart from the two plain pages.
 */
#include "shop/gifts/OnlineAndFreeDialog.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "shell/common/TabStrip.h"
#include "shop/gifts/AchievementDialog.h"
#include "shop/gifts/GiftRules.h"
#include "shop/gifts/NoelGiftDialog.h"
#include "shop/gifts/PopupDailyGift.h"

namespace vq {
namespace {

void ShowPage(BaseDialog& page, bool isShown) {
    // Walks out while still active. This also runs for a page that was not shown, so WalkOut must
    // bear being called without a walk-in before it.
    if (!isShown) page.WalkOut();
    page.object().SetActive(isShown);
    if (!isShown) return;
    page.Setup(nullptr);
    page.WalkIn();
}

}  // namespace

VQ_COMPONENT(OnlineAndFreeDialog);

void OnlineAndFreeDialog::describe(Schema<OnlineAndFreeDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(noelGiftDialog, achievementDialog, popupDaily, tabs, toggles, objNotiOnline, objNotiFree);
}

void OnlineAndFreeDialog::Setup(std::shared_ptr<DialogParams> params) {
    // Passed as a copy, not moved, because the wanted tab is read from params below.
    BaseDialog::Setup(params);
    for (int i = 0; i < Count(toggles); ++i) {
        // i is captured by value, so each button keeps its own number; the buttons must stand in
        // the order of OnlineTab.
        toggles[i]->Listen(*this, fmt::format("OnToggle({})", i), [this, i] { OnToggle(static_cast<OnlineTab>(i)); });
    }
    const auto wanted = std::dynamic_pointer_cast<OnlineParams>(params);
    // Left over from the last showing; closing it properly would bring a sale up under this dialog.
    popupDaily->object().SetActive(false);
    // Without this, reopening on the tab shown last would count as no change, and OnToggle would
    // return before setting up its page.
    shownTab.reset();
    OnToggle(wanted ? wanted->tab : OnlineTab::ONLINE);
}

void OnlineAndFreeDialog::WalkIn() {
    BaseDialog::WalkIn();
    CheckNoti();
}

void OnlineAndFreeDialog::OnToggle(OnlineTab tab) {
    const std::optional<OnlineTab> left = std::exchange(shownTab, tab);
    // Pressing the current tab again does nothing. After a reset left is empty, so it equals no
    // tab and Back is not called either.
    if (left == tab) return;
    tabs->Show(static_cast<int>(tab));
    ShowPage(*noelGiftDialog, tab == OnlineTab::ONLINE);
    ShowPage(*achievementDialog, tab == OnlineTab::FREE);
    CheckNoti();
    if (tab == OnlineTab::DAILY) popupDaily->Show();
    if (left == OnlineTab::DAILY) popupDaily->Back();
}

// Runs at walk-in and on a change of tab, so a dot keeps its state between those moments.
void OnlineAndFreeDialog::CheckNoti() {
    SetActive(objNotiOnline, IsOnlineGiftWaiting());
    SetActive(objNotiFree, AreVideoGiftsWaiting());
}

}  // namespace vq
