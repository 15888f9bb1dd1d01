/*
 * Runs the arena's two tabs and starts their fights. On the boss tab, dif3vs3 and currenMap3vs3
 * hold what the player is browsing; each change to either ends in OnShowBoss, which redraws the
 * team, the rewards and the arrows from them. Browsing touches only these fields, and GameManager
 * receives the difficulty when a fight is offered. Both start buttons check the screen, the
 * feature gate and the tickets first.
 */
#include "menus/arena/ArenaView.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/Campaign.h"
#include "data/tables/ConfigDataManager.h"
#include "menus/arena/ArenaParams.h"
#include "menus/arena/BossFight.h"
#include "menus/arena/EnterTournament.h"
#include "menus/campaign/CampaignRules.h"
#include "menus/campaign/ChapterScenery.h"
#include "platform/scene/Schema.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/Params.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/FeatureGate.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/common/TabStrip.h"
#include "shell/views/ViewManager.h"

namespace vq {

namespace {

constexpr int kTournamentTab = 0;
constexpr int kBossTab = 1;
constexpr Color kSilhouette{0.06f, 0.04f, 0.12f, 1};

/// The screen stays up for a few frames after a fight was started from it.
bool IsLeaving() {
    return ViewManager::I().currentViewIndex != ViewIndex::ArenaView;
}

}  // namespace

VQ_COMPONENT(ArenaView);

void ArenaView::describe(Schema<ArenaView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(tabs, tournamentDesk, bossDesk, txtTitle3vs3, txtBossName, txtDif3vs3, imgChapter, team, objLock,
              btnPrevBoss, btnNextBoss, btnPrevDif, btnNextDif, objTicketReward, objGemReward, txtRewardCount,
              txtRewardRate);
    VQ_HANDLERS(OnNextTournament, OnNext3vs3, OnSelectDif, OnChangeBoss3vs3);
}

void ArenaView::Awake() {
    View::Awake();
    for (int tab = 0; tab < Count(tabs->tabs); ++tab) {
        // `tab` is captured by value, since the loop variable is gone by the time a button is
        // pressed.
        tabs->tabs[tab]->Get<Button>().Listen(*this, Format("OnToggle({0})", tab), [this, tab] { OnToggle(tab); });
    }
}

void ArenaView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(params);
    const auto arena = ParamsAs<ArenaParams>(params);
    // Opening without arena parameters falls back to the tournament tab.
    OnToggle(arena && arena->is3vs3 ? kBossTab : kTournamentTab);
    bossDesk.Show(DataManager::I().BossModeTicket(), GameConfig::MAX_BOSSMODE_TICKET);
    tournamentDesk.Show(DataManager::I().TournamentTicket(), GameConfig::MAX_TOURNAMENT_TICKET);
}

void ArenaView::WalkedIn() {
    View::WalkedIn();
    AudioManager::I().KeepMusicPlaying(MusicIndex::MENU);
}

void ArenaView::OnBack() {
    GoBackTo(ViewIndex::MenuView);
}

void ArenaView::OnToggle(int tab) {
    tabs->Show(tab);
    // Entering the boss tab reloads the difficulty held by GameManager, so one that was only
    // browsed is dropped.
    if (tab == kBossTab) OnSelectDif(GameManager::I().dif());
}

void ArenaView::OnSelectDif(int dif) {
    dif3vs3 = dif;
    // Each difficulty has its own suggested team, so switching also leaves the chapter that was
    // being viewed.
    currenMap3vs3 = SuggestedBossTeam(dif);
    const bool isHard = dif == kHardTrack;
    txtDif3vs3->SetKey(isHard ? "Other.Hard" : "Other.Easy");
    // There are just two tracks, so one arrow is live at a time: back from hard, forward from
    // easy.
    btnPrevDif->interactable = isHard;
    btnNextDif->interactable = !isHard;
    OnShowBoss();
}

void ArenaView::OnChangeBoss3vs3(bool isNext) {
    // Chapters count from 0, and the clamp holds the first and last in place even if a press gets
    // past a disabled arrow.
    currenMap3vs3 = std::clamp(currenMap3vs3 + (isNext ? 1 : -1), 0, kChapterCount - 1);
    OnShowBoss();
}

void ArenaView::OnShowBoss() {
    ShowTeam(IsBossTeamOpen(currenMap3vs3, dif3vs3));
    ShowRewards();
    btnPrevBoss->interactable = currenMap3vs3 > 0;
    btnNextBoss->interactable = currenMap3vs3 < kChapterCount - 1;
}

void ArenaView::ShowTeam(bool isOpen) {
    const Chapter& chapter = Chapters().at(currenMap3vs3);
    txtTitle3vs3->SetText(Localize("Other.Chapter", currenMap3vs3 + 1));
    // The last member of the team lends it its name.
    txtBossName->SetText(ConfigDataManager::Enemy(chapter.bossTeam.back()).ShownName());
    imgChapter->sprite = ChapterScenery(currenMap3vs3);
    for (int i = 0; i < Count(team); ++i) {
        // `at` throws when a chapter's team has fewer members than the screen has skeletons, so
        // the table and the layout must agree.
        team[i]->SetSkin(ConfigDataManager::Enemy(chapter.bossTeam.at(i)).skin_name);
        // A locked team keeps its skins but is tinted dark, so only its outline shows.
        team[i]->color = isOpen ? kWhite : kSilhouette;
    }
    SetActive(objLock, !isOpen);
}

void ArenaView::ShowRewards() {
    const DataManager& data = DataManager::I();
    // Clearing is tracked per chapter and difficulty: a chapter cleared on easy still offers the
    // ticket on hard until it is won there too.
    const bool isCleared = data.GetCompletedMap3vs3(currenMap3vs3, dif3vs3);
    SetActive(objTicketReward, !isCleared);
    SetActive(objGemReward, isCleared);
    txtRewardCount->SetText(
        Format("{0}/{1}", data.Get3vs3RewardCount(currenMap3vs3, dif3vs3), ConfigDataManager::Reward3vs3Count));
    txtRewardRate->SetText(Localize("Arena.DropRate", ConfigDataManager::Reward3vs3Rate));
}

void ArenaView::OnNextTournament() {
    if (IsLeaving()) return;
    PlayClick();
    // The gate comes before the ticket count, so a closed feature is handled even with no tickets.
    // With the gate passed and none left, the press only clicks.
    if (PassGate(Feature::Tournament) && tournamentDesk.tickets > 0) EnterTournament();
}

void ArenaView::OnNext3vs3() {
    // Leaving is tested first, so a late press never reaches the gate.
    if (IsLeaving() || !PassGate(Feature::BossMode)) return;
    if (!IsBossTeamOpen(currenMap3vs3, dif3vs3)) {
        const bool isHard = dif3vs3 == kHardTrack;
        // A locked hard team points to the easy win, a locked easy one to a boss. The index counts
        // from 0, so index 2 is written as 3, matching the title.
        ShowOption(isHard ? Localize("Arena.WinEasyFirst") : Localize("Arena.DefeatBossFirst", currenMap3vs3 + 1),
                   Localize("Other.OK"), {});
    } else if (bossDesk.tickets > 0) {
        // Set before the offer, so that GameManager already holds the browsed difficulty when the
        // fight is put to the player.
        GameManager::I().SetDif(dif3vs3);
        OfferBossFight(currenMap3vs3);
    }
}

}  // namespace vq
