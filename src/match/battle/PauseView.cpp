#include "match/battle/PauseView.h"

#include "data/match/GameManager.h"
#include "data/player/PendingResult.h"
#include "match/battle/InGameManager.h"
#include "platform/scene/Schema.h"
#include "shell/audio/AudioManager.h"
#include "shell/views/ViewManager.h"

namespace vq {

VQ_COMPONENT(PauseView);

void PauseView::describe(Schema<PauseView>& schema) {
    schema.Base<View>();
    VQ_HANDLERS(OnResume, OnHelp, OnExit);
}

bool PauseView::PreWalkIn() {
    answered = false;
    if (InGameManager* battle = InGameManager::Find()) battle->OnPause();
    Time().scale = 0;
    return View::PreWalkIn();
}

void PauseView::OnResume() {
    if (std::exchange(answered, true)) return;
    PlayClick();
    Time().scale = 1;
    if (InGameManager* battle = InGameManager::Find()) battle->OnResume();
    ViewManager::BackEmptyWithView(ViewIndex::EmptyView);
}

void PauseView::OnHelp() {
    if (answered) return;
    PlayClick();
    ViewManager::SwitchView(ViewIndex::HelpView);
}

void PauseView::OnExit() {
    InGameManager* battle = InGameManager::Find();
    if (!battle) return OnResume();
    if (std::exchange(answered, true)) return;
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    Time().scale = 1;
    // The fight would otherwise go on under the veil, and might still be won or lost.
    battle->isEndBattle = true;
    // A fall in the step of the pause opens the revive offer behind this menu, and that offer would outlive the fight.
    ViewManager::I().OnResetPopup();
    // A tournament's run is forfeited; a fall whose offer is open behind this menu is lost.
    SettlePendingResult();
    GameManager& game = GameManager::I();
    if (game.gameMode == GameMode::TOURNAMENT) return battle->LeaveForBracket();
    if (game.gameMode == GameMode::MODE_3VS3) {
        game.ClearToMenu(ViewIndex::ArenaView, nullptr);
        return battle->ChangeScene();
    }
    game.ClearToMenu();
    ViewManager::BackEmptyWithView(ViewIndex::EmptyView, nullptr, {battle, &InGameManager::ChangeScene});
}

}  // namespace vq
