/*
 * Adds a stage switch and a reward line to the shared hero pick. Entering the screen lets
 * HeroPickView restore the last hero, then returns to the first stage and reapplies the
 * difficulty, which also fills in the reward. The stage goes to GameManager at each change, the
 * hero only when the fight is started.
 */
#include "menus/dormant/ArcadeView.h"

#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"

namespace vq {

VQ_COMPONENT(ArcadeView);

void ArcadeView::describe(Schema<ArcadeView>& schema) {
    schema.Base<HeroPickView>();
    VQ_FIELDS(txtTitle, txtReward, txtStage);
    VQ_HANDLERS(OnChangeDifficult, OnSelectDifficult, OnChangeStage, OnFight);
}

void ArcadeView::WalkedIn() {
    HeroPickView::WalkedIn();
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    SetStage(0);
    // Goes through the handler so that the label, the closed picker and the reward all agree with
    // the difficulty kept from the last visit.
    OnSelectDifficult(static_cast<int>(currentDifficult));
    txtTitle->SetKey(GameManager::I().gameMode == GameMode::SURVIVAL ? "Arcade.SurvivalTitle" : "Arcade.Title");
}

void ArcadeView::OnBack() {
    GoBackTo(ViewIndex::MenuView);
}

void ArcadeView::OnLockedTile(const CharacterItem&) {
    OfferHeroesScreen(Localize("Arcade.Locked"), Localize("Menu.Shop"));
}

void ArcadeView::OnSelectDifficult(int difficult) {
    SetDifficult(static_cast<GameDifficult>(difficult));
    SetActive(objSelectMode, false);
    OnShowReward();
}

void ArcadeView::OnShowReward() {
    const GameMode mode = GameManager::I().gameMode;
    const auto* row = ConfigDataManager::configGameMode().GetRecord(ConfigGameModeRecord::Key(mode, currentDifficult));
    txtReward->SetText(mode == GameMode::SURVIVAL || !row ? "x???" : Format("x {0}", row->reward));
}

void ArcadeView::OnChangeStage() {
    // Wraps round after the last stage: with 5 maps, stage 4 gives (4 + 1) % 5 = 0. The count is
    // the divisor, so the table needs at least one map.
    SetStage((currentMap + 1) % Count(ConfigDataManager::configBattleMap().records));
    PlayClick();
}

void ArcadeView::SetStage(int stage) {
    currentMap = GameManager::I().map = stage;
    txtStage->SetKey(ConfigDataManager::configBattleMap().records.at(stage).name);
}

void ArcadeView::OnFight() {
    // Must come before BeginFight, which in training starts the match at once.
    GameManager::I().SetPlayer(currentIndex);
    BeginFight();
}

}  // namespace vq
