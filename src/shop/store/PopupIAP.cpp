/*
 * Shows one of several pages by number, and keeps the tabs' dots and the content's scale current
 * while the shop is open. Setup, a tab press and GoTo all end in ShowPanel, which changes the tab,
 * the title and the page together. A page's number is its ShopPanel value, and it indexes nameTab,
 * toggles and panels alike, so all of them must keep the same order.
 */
#include "shop/store/PopupIAP.h"

#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "shell/Params.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/TabStrip.h"

namespace vq {
namespace {

constexpr std::array nameTab{"Pack.Title", "Gem.Title", "Coin.Title", "Chest.Title"};

// A countdown that is not running means that something free is ready, and one such countdown is
// enough. The chest page also counts any key the player holds, and the packs page never has a dot.
bool HasNotice(ShopPanel page) {
    const CurrentUser& user = CurrentUser::main();
    const DataManager& player = DataManager::I();
    switch (page) {
        case ShopPanel::GEMS: return !user._freeGemSchedule.IsCountDown() || !user._freeGemVideoSchedule.IsCountDown();
        case ShopPanel::COINS:
            return !user._freeCoinSchedule.IsCountDown() || !user._freeCoinVideoSchedule.IsCountDown();
        case ShopPanel::CHEST:
            return !user._CommonChestSchedule.IsCountDown() || player.commonkey() > 0 || player.epickey() > 0;
        case ShopPanel::PACKS: break;
    }
    return false;
}

}  // namespace

VQ_COMPONENT(PopupIAP);

void PopupIAP::describe(Schema<PopupIAP>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(tfTab, toggles, panels, tfButtonBack, tfContent, txtTitle, saleLooks);
    VQ_HANDLERS(GoToPanel, Back);
}

void PopupIAP::Setup(std::shared_ptr<DialogParams> params) {
    const auto start = ParamsAs<PopupIapParams>(params);
    if (!start) return object().SetActive(false);
    // The shop's own currency bar opens the shop too, which is then only a change of page.
    if (std::ranges::none_of(panels, &Object::ActiveSelf)) BaseDialog::Setup(params);
    SetActive(saleLooks, CurrentUser::main()._X2SuperSaleSchedule.IsCountDown());
    FitContent();
    ShowPanel(static_cast<int>(start->targetPanel));
    ShowNotices();
}

void PopupIAP::GoToPanel(int panelNumber) {
    PlayClick();
    ShowPanel(panelNumber);
}

void PopupIAP::ShowPanel(int panelNumber) {
    tfTab->Show(panelNumber);
    // The open page's own tab cannot be pressed, so a press is always a change of page.
    for (int i = 0; i < Count(toggles); ++i) toggles[i]->interactable = i != panelNumber;
    txtTitle->SetText(ToUpper(Localize(nameTab.at(panelNumber))));
    ShowOnly(panels, panelNumber);
}

// Both are redone on each update, because a countdown can run out and the available width can
// change while the shop is open.
void PopupIAP::Update() {
    ShowNotices();
    FitContent();
}

void PopupIAP::ShowNotices() {
    for (int i = 0; i < Count(panels); ++i) tfTab->SetNotice(i, HasNotice(static_cast<ShopPanel>(i)));
}

void PopupIAP::FitContent() {
    // Content 1000 wide shrinks to 0.8 in a space of 800, and stays at 1 in a space of 1200. The
    // one scale serves both axes, which keeps the proportions.
    const float scale = std::min(1.0f, object().LocalRect().Size().x / tfContent->size.x);
    tfContent->scale = {scale, scale};
}

// Setup also relies on this: it takes the shop for newly opened when no panel is active, and only
// then runs the base Setup.
void PopupIAP::OnDisable() {
    // Or the next showing would wake this page, and its guide, before the one that was asked for.
    SetActive(panels, false);
    BaseDialog::OnDisable();
}

}  // namespace vq
