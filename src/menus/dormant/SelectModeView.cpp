/*
 * Lets the player look through the game modes and difficulties before going on to the chapter
 * screen. The choice is held in two members, and ShowMode redraws the page from them, so each
 * handler that changes one calls it afterwards. GameManager learns the mode only in OnGo. The
 * tutorial is shown on walking in and advances when a mode is accepted and again on going on.
 */
#include "menus/dormant/SelectModeView.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "match/guides/TutorialView1.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/views/UI2DManager.h"
#include "shell/views/ViewManager.h"

namespace vq {

VQ_COMPONENT(SelectModeView);

void SelectModeView::describe(Schema<SelectModeView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(txtModeName, txtRule, txtDifficult, activeMarks, tutorialView);
    VQ_HANDLERS(OnSelectMode, OnDifficultChange, OnGo);
}

void SelectModeView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    ShowMode();
}

bool SelectModeView::PreWalkIn() {
    UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    return true;
}

void SelectModeView::WalkedIn() {
    View::WalkedIn();
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    tutorialView->OnShow();
}

void SelectModeView::WalkedOut() {
    View::WalkedOut();
    AudioManager::I().StopMusic();
}

void SelectModeView::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    // The change of screen is handed over as a callback, for BehindVeil to run.
    BehindVeil({this, [] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); }});
}

void SelectModeView::ShowMode() {
    const int key = ConfigGameModeRecord::Key(currentGameMode, currentDifficult);
    // The mode and difficulty together pick the row. Without one, the name and rule keep their
    // earlier texts, while the difficulty and the mark below are still updated.
    if (const ConfigGameModeRecord* row = ConfigDataManager::configGameMode().GetRecord(key)) {
        txtModeName->SetText(Localize("Mode.Name", ToUpper(Localize(row->name))));
        txtRule->SetKey(row->rule);
    }
    txtDifficult->SetKey(Format("Difficulty.{0}", EnumName(currentDifficult)));
    // The mode's enum value is the index of its mark.
    ShowOnly(activeMarks, static_cast<int>(currentGameMode));
}

void SelectModeView::OnSelectMode(int mode) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // Other modes are turned away before currentGameMode changes, so the page goes on showing the
    // mode it had and the tutorial doesn't move.
    if (static_cast<GameMode>(mode) != GameMode::VERSUS) {
        ShowMessage(Localize("Mode.ComingSoon"));
        return;
    }
    currentGameMode = GameMode::VERSUS;
    ShowMode();
    tutorialView->Advance();
}

void SelectModeView::OnDifficultChange() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    const bool isHardest = currentDifficult == GameDifficult::HELL;
    // Steps to the next difficulty and from HELL back to EASY. Adding one works only while the
    // enum values are consecutive and HELL is the last.
    currentDifficult = isHardest ? GameDifficult::EASY : GameDifficult{static_cast<int>(currentDifficult) + 1};
    DataManager::I().SaveGameData();
    ShowMode();
}

void SelectModeView::OnGo() {
    PlayClick();
    // Set before the switch, so that the next screen already finds the new mode.
    GameManager::I().gameMode = currentGameMode;
    tutorialView->Advance();
    if (currentGameMode == GameMode::VERSUS) SwitchBehindVeil(ViewIndex::SelectMapView);
}

}  // namespace vq
