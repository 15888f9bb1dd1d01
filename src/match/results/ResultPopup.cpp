/*
 * Gives the result popups a common start and common exits. Open ends the fight on screen, and
 * LeaveFor hands the target view to GameManager, changes the scene and switches the popup off,
 * which makes OnDisable pay whatever is still held. The replay offers only open a dialog, so the
 * popup stays on beneath it.
 */
#include "match/results/ResultPopup.h"

#include "data/match/GameManager.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InGameGUI.h"
#include "match/prefight/BoosterParams.h"
#include "menus/widgets/HeroUIManager.h"
#include "platform/scene/Schema.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/BackKeyRule.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"

namespace vq {

void ResultPopup::describe(Schema<ResultPopup>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(hero);
    VQ_HANDLERS(OnShowCoinPacks, OnShowGemPacks);
}

void ResultPopup::OnShowCoinPacks() {
    PlayClick();
    OpenShop(ShopPanel::COINS);
}

void ResultPopup::OnShowGemPacks() {
    PlayClick();
    OpenShop(ShopPanel::GEMS);
}

void ResultPopup::Open(MenuSoundIndex jingle) {
    object().SetActive(true);
    ListenForBackKey(*this, {this, &ResultPopup::OnBackKey});
    // A negative player index falls back to hero 0.
    hero->OnShow(std::max(0, GameManager::I().player()));
    AudioManager::I().StopMusic();
    AudioManager::I().PlaySound(jingle);
    InGameManager::I().isFighting = false;
    InGameGUI::I().HideHubs();
}

void ResultPopup::LeaveFor(ViewIndex view, std::shared_ptr<ViewParams> params) {
    GameManager::I().ClearToMenu(view, std::move(params));
    InGameManager::I().ChangeScene();
    // Switching off is what triggers OnDisable, and subclasses hang work on it too: PopupWin
    // commits its win there. An exit that skipped this line would leave that to some later
    // switch-off.
    object().SetActive(false);
}

// Plays the click itself, so callers must not play it as well; those that use LeaveFor directly
// do.
void ResultPopup::TakeBreakAndLeaveFor(ViewIndex view, std::shared_ptr<ViewParams> params) {
    PlayClick();
    AdsManager::I().ShowIS();
    LeaveFor(view, std::move(params));
}

// Takes the place from the caller instead of reading the selection, which a win may already have
// moved on.
void ResultPopup::OfferReplay(CampaignPlace place) {
    const auto replay = std::make_shared<BoosterDialogParams>();
    replay->eType = BoosterDialogParams::EType::REPLAY;
    replay->PrevLevel = place.level;
    replay->PrevMap = place.map;
    PlayClick();
    DialogManager::Show(DialogIndex::BoosterDialog, replay);
}

void ResultPopup::OfferReplay3vs3() {
    // The rematch keeps the same three opponents, copied from the battle that has just ended.
    const InGameManager& battle = InGameManager::I();
    const auto replay = std::make_shared<BoosterDialog3vs3Params>();
    replay->eType = BoosterDialogParams::EType::REPLAY;
    replay->npc = battle.npc;
    replay->npc2 = battle.npc2;
    replay->npc3 = battle.npc3;
    PlayClick();
    DialogManager::Show(DialogIndex::BoosterDialog3vs3, replay);
}

}  // namespace vq
