/*
 * Prepares a campaign fight by setting the chosen hero against the level's enemy. Walking in lets
 * the base restore the hero, then picks an open difficulty and shows the enemy that GameManager
 * holds. The level comes from CampaignSelection, so both must be set before this screen opens.
 * Separately, Start runs a sequence that shows the guide if it is armed; choosing an owned hero
 * and starting the fight advance it.
 */
#include "menus/dormant/StoryModeView.h"

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "match/guides/TutorialView1.h"
#include "menus/dormant/CharacterItem.h"
#include "platform/scene/Schema.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "skills/interface/FxHero.h"

namespace vq {

namespace {

constexpr int kStoryChapter = 1;  ///< That flow kept all its levels under this chapter.
constexpr float kSecondsToGuide = 2;

// Asks about the selected level under the fixed story chapter, whatever chapter is selected; only
// a result of 1 counts as open.
bool IsOpenOn(int dif) {
    return DataManager::I().OnGetUnlockLevel(CampaignSelection::LevelSelected(), dif, kStoryChapter) == 1;
}

}  // namespace

VQ_COMPONENT(StoryModeView);

void StoryModeView::describe(Schema<StoryModeView>& schema) {
    schema.Base<HeroPickView>();
    VQ_FIELDS(P2Image, fxHeroP1, fxHeroP2, txtNameP2, txtLevel, imgRank, tfArrow, animSeletHero, txtDifs, colorLock,
              panelBlock, tutorialView);
    VQ_HANDLERS(StartGame, OnChangeDifficult, OnSelectDifficult);
}

// Levels 8 to 37 go through the table, and the others are their own enemy: level 3 gives 3, while
// level 10 takes entry 10 - 8 = 2, which is 8. The table holds each number from 8 to 37 once, so
// no enemy is repeated or left out.
int StoryModeView::GetFighter(int level) {
    constexpr int kFirstShuffled = 8;
    constexpr std::array kShuffled{13, 14, 8,  15, 16, 17, 23, 25, 31, 18, 32, 19, 20, 33, 34,
                                   35, 26, 27, 21, 28, 36, 29, 37, 22, 30, 9,  10, 11, 24, 12};
    return InRange(level - kFirstShuffled, kShuffled) ? kShuffled[level - kFirstShuffled] : level;
}

Sequence StoryModeView::OfferGuide() {
    if (Prefs().GetInt(tutorialView->viewname) != TutorialView1::kArmed) co_return;
    // The panel is on from here until the guide is up, covering the two-second wait.
    SetActive(panelBlock, true);
    co_await Seconds(kSecondsToGuide);
    // The guide is given the hero list as its first target before it is shown.
    tutorialView->OnShowTutIndex0(*fighterListContent);
    tutorialView->OnShow();
    SetActive(panelBlock, false);
}

void StoryModeView::WalkedIn() {
    HeroPickView::WalkedIn();
    AudioManager::I().PlayMusic(MusicIndex::WORLDMAP);
    // Looks for the lowest open difficulty: closed on 0 and open on 1 gives 1. If none is open,
    // dif ends at the count, out of range, and the current difficulty is kept.
    int dif = 0;
    while (dif < Count(txtDifs) && !IsOpenOn(dif)) ++dif;
    SetDifficult(InRange(dif, txtDifs) ? static_cast<GameDifficult>(dif) : currentDifficult);
    ShowEnemy();
    txtLevel->SetText(
        Localize("Story.Level", CampaignSelection::MapSelected() + 1, CampaignSelection::LevelSelected() + 1));
}

void StoryModeView::ShowEnemy() {
    const ConfigFighterRecord& enemy = ConfigDataManager::Enemy(GameManager::I().npc);
    P2Image->SetSkin(enemy.skin_name);
    txtNameP2->SetText(enemy.ShownName());
    fxHeroP2->OnShow(enemy.rank);
}

void StoryModeView::OnBack() {
    GoBackTo(ViewIndex::SelectMapView);
}

// The base also calls this on walking in, so the effect and rank match the restored hero before
// any tile is pressed.
void StoryModeView::OnChooseFighter(int hero) {
    HeroPickView::OnChooseFighter(hero);
    const ERank grade = ConfigDataManager::Hero(hero).getRank();
    fxHeroP1->OnShow(grade);
    imgRank->sprite = GameManager::spriteRanks(grade);
}

// Only a press comes this way. Restoring the hero calls OnChooseFighter directly, so merely
// entering the screen doesn't advance the guide.
void StoryModeView::OnOwnedTile(int hero) {
    OnChooseFighter(hero);
    tutorialView->Advance();
}

void StoryModeView::OnLockedTile(const CharacterItem& tile) {
    OfferHeroesScreen(Localize("Story.Locked", ToUpper(tile._name)), Localize("Story.Unlock"));
}

// Switches the picker between open and closed. The flag is flipped first, and the arrow, the clip
// and the picker all follow it; the colours are worked out again each time for the selected level.
void StoryModeView::OnChangeDifficult() {
    isShowSelectDif = !isShowSelectDif;
    tfArrow->scale.y = isShowSelectDif ? -1 : 1;
    animSeletHero->Play(isShowSelectDif ? "moveout_selecthero" : "movein_selecthero");
    SetActive(objSelectMode, isShowSelectDif);
    for (int dif = 0; dif < Count(txtDifs); ++dif) txtDifs[dif]->color = IsOpenOn(dif) ? kWhite : colorLock;
}

void StoryModeView::OnSelectDifficult(int dif) {
    // This is a toggle, so it closes the picker only because a difficulty is chosen while it is
    // open. It closes for a locked choice too.
    OnChangeDifficult();
    if (IsOpenOn(dif)) return SetDifficult(static_cast<GameDifficult>(dif));
    // The refused choice isn't stored; the message names the difficulty still in use.
    ShowMessage(Localize("Story.WinFirst", Localize(Format("Difficulty.{0}", EnumName(currentDifficult)))));
}

void StoryModeView::StartGame() {
    BeginFight();
    tutorialView->Advance();
}

}  // namespace vq
