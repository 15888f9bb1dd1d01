/*
 * Leads through three steps, side 1, side 2 and the stage. GoTo is the one place that changes the
 * step, and it redraws the texts, button looks and animations to match. The confirm buttons only
 * choose the step to go to, and p2Choose tells StartGame whether the fight may begin. A picked
 * stage is written to GameManager at once, while the difficulty is kept in the view and looks up
 * the reward shown.
 */
#include "match/dormant/VersusView.h"

#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/UI2DManager.h"

namespace vq {

namespace {

bool IsTraining() {
    return GameManager::I().gameMode == GameMode::TRANING;
}

Sprite SideButton(bool isIdle) {
    return {isIdle ? "ui/button:quiet" : "ui/button:secondary"};
}

}  // namespace

VQ_COMPONENT(VersusView);

void VersusView::describe(Schema<VersusView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(txtTitleMode, stageName, txtMode, txtReward, fighterListContent, characterItem, txtSelectP1, txtSelectP2,
              imgButtonSelectP1, imgButtonSelectP2, skelButtonStart, animSelectBackground, animSeletHero, objSelectMode,
              objModeActive, imgSelectBackgroundActive, btnSelectMode);
    VQ_HANDLERS(OnChangeDifficult, OnSelectDifficult, OnSelectBackground, OnChangeStage, OnP1ChooseDone, OnP2ChooseDone,
                StartGame);
}

void VersusView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    // Setup can run again on the same view, and a second pass would add another full set of hero
    // tiles.
    if (std::exchange(hasTiles, true)) return;
    for (int hero = 0; hero < kHeroCount; ++hero) Instantiate(characterItem, fighterListContent.Get());
}

bool VersusView::PreWalkIn() {
    UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    return true;
}

void VersusView::WalkedIn() {
    View::WalkedIn();
    txtTitleMode->SetKey(IsTraining() ? "Versus.TrainingMode" : "Versus.Mode");
    // The last difficulty is applied again, whereas the stage and the steps start over.
    OnSelectDifficult(static_cast<int>(currentDifficult));
    OnSelectBackground(0);
    GoTo(Step::SideOne);
}

void VersusView::WalkedOut() {
    View::WalkedOut();
    AudioManager::I().StopMusic();
}

void VersusView::OnBack() {
    // Back leaves the view only from side 1. From either later step it returns to side 1, not one
    // step back.
    if (step == Step::SideOne) return GoBackTo(ViewIndex::MenuView);
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    GoTo(Step::SideOne);
}

void VersusView::GoTo(Step next) {
    const bool isReady = next == Step::Stage;
    // The clips play on entering or leaving the stage step and whenever side 1 is entered. Going
    // from side 1 to side 2 plays none. This must be tested before step is overwritten, as it
    // needs the old value.
    if (isReady || next == Step::SideOne || step == Step::Stage) {
        animSeletHero->Play(isReady ? "moveout_selecthero" : "movein_selecthero");
        animSelectBackground->Play(isReady ? "selectmap" : "selectmap_out");
    }
    step = next;
    p2Choose = isReady;
    txtSelectP1->SetKey(step == Step::SideOne ? "Versus.Select" : "Versus.Cancel");
    txtSelectP2->SetKey(step == Step::SideOne ? "Versus.Waiting" : isReady ? "Versus.Cancel" : "Versus.Select");
    // Each side's button stands out only during its own step, so both are quiet while the stage is
    // picked.
    imgButtonSelectP1->sprite = SideButton(step != Step::SideOne);
    imgButtonSelectP2->sprite = SideButton(step != Step::SideTwo);
    skelButtonStart->grey = !isReady;
}

void VersusView::OnP1ChooseDone() {
    PlayClick();
    GoTo(step == Step::SideOne ? Step::SideTwo : Step::SideOne);
    // Has to follow GoTo, which clears p2Choose for this step. In training side 2 need not
    // confirm, so StartGame is open from here.
    p2Choose = step == Step::SideTwo && IsTraining();
}

void VersusView::OnP2ChooseDone() {
    // In a versus fight p2Choose is false at side 2, so this confirms and goes on to the stage. At
    // the stage it is true, and the same button takes the choice back.
    if (step != Step::SideOne) GoTo(p2Choose ? Step::SideTwo : Step::Stage);
}

void VersusView::OnChangeDifficult() {
    SetActive(objSelectMode, true);
}

void VersusView::OnSelectDifficult(int dif) {
    currentDifficult = static_cast<GameDifficult>(dif);
    ShowOnly(objModeActive, dif);
    txtMode->SetKey(Format("Difficulty.{0}", EnumName(currentDifficult)));
    SetActive(objSelectMode, false);
    OnShowReward();
}

void VersusView::OnShowReward() {
    const GameMode mode = GameManager::I().gameMode;
    const auto* row = ConfigDataManager::configGameMode().GetRecord(ConfigGameModeRecord::Key(mode, currentDifficult));
    // Survival, or a mode and difficulty without a row, shows no amount.
    txtReward->SetText(row && mode != GameMode::SURVIVAL ? Format("x {0}", row->reward) : "x???");
}

void VersusView::OnSelectBackground(int index) {
    PlayClick();
    GameManager::I().map = currentMap = index;
    ShowOnly(imgSelectBackgroundActive, index);
    stageName->SetKey(ConfigDataManager::configBattleMap().records.at(index).name);
}

void VersusView::OnChangeStage() {
    // Wraps after the last stage: with six records, 5 is followed by 0.
    OnSelectBackground((currentMap + 1) % Count(ConfigDataManager::configBattleMap().records));
}

void VersusView::StartGame() {
    if (!p2Choose) return;
    PlayClick();
    // Training goes straight to play; other modes pass through the booster dialog first.
    if (IsTraining()) return GameManager::I().OnPlay();
    DialogManager::Show(DialogIndex::BoosterDialog);
}

}  // namespace vq
