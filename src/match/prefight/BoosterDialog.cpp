/*
 * Shows what the coming battle costs and pays, then takes the fee and starts it. WalkIn fills the
 * dialog for a campaign level or for a round of another mode, and fixes LifeSpend, which OnNext
 * later charges through TakeFee. The route in the dialog's parameters decides what follows:
 * without one the match simply starts, while with one the player replays, goes on to the next
 * level or returns to the map.
 */
#include "match/prefight/BoosterDialog.h"

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/player/DataManager.h"
#include "data/tables/Avatars.h"
#include "data/tables/Campaign.h"
#include "data/tables/ConfigDataManager.h"
#include "data/time/CurrentUser.h"
#include "match/guides/TutorialView1.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"

namespace vq {

namespace {

using EType = BoosterDialogParams::EType;

constexpr int kNormalTrackFee = 5;
constexpr int kHardTrackSurcharge = 2;
constexpr int kOtherModesFee = 20;

// The list in CampaignSelection goes first, and a level beyond its end falls back to the chapter
// table: with 3 enemies listed, level 3 is read from the table. A place missing there too makes
// at() throw.
int NextEnemy() {
    if (TutorialFlags::isTutorial()) return 0;
    const CampaignPlace next = CampaignPlace::Selected();
    const std::vector<int>& enemies = CampaignSelection::ListEnemyId();
    return InRange(next.level, enemies) ? enemies[next.level] : Chapters().at(next.map).enemyIds.at(next.level);
}

// A reward of 0 hides its entry, so the text set just before is not seen.
void PreviewReward(Object& entry, Text& label, std::string_view pattern, int amount) {
    label.SetText(Format(pattern, amount));
    entry.SetActive(amount > 0);
}

}  // namespace

VQ_COMPONENT(BoosterDialog);

void BoosterDialog::describe(Schema<BoosterDialog>& schema) {
    schema.Base<PreFightDialog>();
    VQ_FIELDS(txtLifeSpend, objFee, objTickets, txtPlay, objNoFee, objStoryMode, objRewardCoin, objRewardGem,
              objRewardHero, txtRewardCoin, txtRewardGem, txtRewardHero, objTournament, imgHero, imgRival, txtTickets);
}

bool BoosterDialog::Accepts(const DialogParams& params) const {
    return dynamic_cast<const BoosterDialogParams*>(&params) != nullptr;
}

// False without a route, and for a replay even when isBackToWorldMap is set.
bool BoosterDialog::LeadsToWorldMap() const {
    return Route() && Route()->eType == EType::NEXT && Route()->isBackToWorldMap;
}

// A replay names its own level in the route; everything else uses the current selection. Preview
// and start both ask here, so the level shown is the level fought.
CampaignPlace BoosterDialog::LevelToFight() const {
    if (Route() && Route()->eType == EType::REPLAY) return {Route()->PrevMap, Route()->PrevLevel};
    return CampaignPlace::Selected();
}

// In the campaign, dif() 0 costs 5, 1 costs 7 and 2 costs 9. Going back to the map is free, as no
// battle follows.
int BoosterDialog::EnergyFee() const {
    const GameManager& match = GameManager::I();
    if (match.gameMode != GameMode::VERSUS) return kOtherModesFee;
    return LeadsToWorldMap() ? 0 : kNormalTrackFee + match.dif() * kHardTrackSurcharge;
}

void BoosterDialog::WalkIn() {
    PreFightDialog::WalkIn();
    const bool isCampaign = GameManager::I().gameMode == GameMode::VERSUS;
    const bool isTournament = GameManager::I().gameMode == GameMode::TOURNAMENT;
    // Worked out once per opening, so the price charged is the price shown.
    LifeSpend = EnergyFee();
    txtLifeSpend->SetText(ToText(LifeSpend));
    SetActive(objFee, isCampaign && LifeSpend > 0);
    SetActive(objNoFee, isCampaign ? LifeSpend == 0 : !isTournament);
    txtPlay->SetKey(LeadsToWorldMap() ? "Result.Next" : "Arena.Fight");
    SetActive(objStoryMode, isCampaign);
    SetActive(objTournament, !isCampaign);
    SetActive(objTickets, isTournament);
    if (isCampaign) {
        PreviewLevel(LevelToFight());
    } else {
        PreviewRound();
    }
}

void BoosterDialog::PreviewLevel(CampaignPlace place) {
    const GameManager& match = GameManager::I();
    txtLevel->SetText(Format("{0} {1}", Localize("Heroes.Level"), place.Number()));
    PreviewReward(*objRewardCoin, *txtRewardCoin, "{0}", match.GetCoinReward(place.level, place.map));
    PreviewReward(*objRewardGem, *txtRewardGem, "{0}", match.GetGemReward(place.level, place.map));
    PreviewReward(*objRewardHero, *txtRewardHero, "x{0}", match.GetHeroReward(place.level, place.map));
}

void BoosterDialog::PreviewRound() {
    const GameManager& match = GameManager::I();
    txtLevel->SetText(RoundTitle());
    // A negative hero index is raised to 0, so the first hero's portrait is shown.
    imgHero->sprite = ConfigDataManager::Hero(std::max(0, match.player())).getSprite(true);
    imgRival->sprite = PortraitOf(ConfigDataManager::Enemy(match.npc).skin_name);
    txtTickets->SetText(Format("{0}/{1}", DataManager::I().TournamentTicket(), GameConfig::MAX_TOURNAMENT_TICKET));
}

// The fee comes before anything that cannot be undone: if it is refused, the dialog stays open and
// the player can try again.
void BoosterDialog::OnNext() {
    tutorialView->Advance();
    PlayClick();
    if (!TakeFee()) return;
    DialogManager::Hide(this);
    // No route means no finished battle to leave, so neither the ad nor LeaveBattle is involved.
    if (!Route()) return GameManager::I().OnPlay();
    AdsManager::I().ShowIS();
    FollowRoute(*Route());
}

// Tournament and 3v3 are paid with a ticket, and LifeSpend plays no part there. Other modes pay in
// energy: with a fee of 5, having 4 opens the energy popup and returns false, while having 5 is
// enough and leaves 0.
bool BoosterDialog::TakeFee() const {
    const GameMode mode = GameManager::I().gameMode;
    if (mode == GameMode::TOURNAMENT || mode == GameMode::MODE_3VS3) return TakeTicket();
    LifeSystemTask& energy = CurrentUser::main().lifeSystem;
    if (energy.LifeCurrent() < LifeSpend) {
        DialogManager::Show(DialogIndex::PopupLife);
        return false;
    }
    if (LifeSpend > 0) energy.AddLife(-LifeSpend);
    return true;
}

// For a world map route nothing is left to do once the dialog is hidden. The other routes end in
// LeaveBattle, after the next destination has been prepared.
void BoosterDialog::FollowRoute(const BoosterDialogParams& route) {
    if (route.eType == EType::WORLDMAP) return;
    GameManager& match = GameManager::I();
    if (LeadsToWorldMap()) {
        match.ClearToMenu(ViewIndex::SelectMapView, nullptr);
    } else {
        // Only going on changes the opponent here; a replay keeps the npc already set.
        if (route.eType == EType::NEXT) match.npc = NextEnemy();
        // Makes a replayed level the current selection again before the match is reset; for the
        // next level the selection stays as it is.
        LevelToFight().Select();
        match.ResetVernusMatch();
    }
    LeaveBattle();
}

}  // namespace vq
