/*
 * Turns the place named by a mission's record into the screen, shop panel or dialog to open.
 * DailyTaskPanel calls it for an unfinished mission, after the menu has agreed to close its open
 * panel.
 */
#include "heroes/missions/MissionRoutes.h"

#include "data/match/GameManager.h"
#include "heroes/converter/PopupConvert.h"
#include "menus/arena/EnterTournament.h"
#include "shell/common/FeatureGate.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/gifts/OnlineParams.h"

namespace vq {
namespace {

void OpenConverter(PopupConvert::Tab tab) {
    // The tab is shared state of the popup and not a parameter, so it is set before the dialog is
    // shown.
    PopupConvert::idTab() = tab;
    DialogManager::Show(DialogIndex::PopupConvert);
}

void OpenGifts(OnlineTab tab) {
    DialogManager::Show(DialogIndex::OnlineAndFreeDialog, std::make_shared<OnlineParams>(tab));
}

}  // namespace

void GoToMission(ConfigDailyMissionRecord::EView place) {
    using enum ConfigDailyMissionRecord::EView;
    // There is no default case, so a value outside the enumerators opens nothing.
    switch (place) {
        // The mode is set before the switch, so the map view starts with VERSUS in place.
        case CAMPAIGN: GameManager::I().gameMode = GameMode::VERSUS; return SwitchBehindVeil(ViewIndex::SelectMapView);
        case TOURNAMENT:
            // While the gate refuses, the tournament is not entered.
            if (PassGate(Feature::Tournament)) EnterTournament();
            return;
        case CASINO: return SwitchBehindVeil(ViewIndex::CasinoView);
        case HEROES: return SwitchBehindVeil(ViewIndex::ShopView);
        case CHEST: return OpenShop(ShopPanel::CHEST);
        case COIN: return OpenShop(ShopPanel::COINS);
        case GEM: return OpenShop(ShopPanel::GEMS);
        case LIFE: DialogManager::Show(DialogIndex::PopupLife); return;
        case ONLINE_REWARD: return OpenGifts(OnlineTab::ONLINE);
        case FREE_REWARD: return OpenGifts(OnlineTab::FREE);
        case CONVERT: return OpenConverter(PopupConvert::kConvert);
        case SPLIT: return OpenConverter(PopupConvert::kSplit);
        case MERGE: return OpenConverter(PopupConvert::kMerge);
    }
}

}  // namespace vq
