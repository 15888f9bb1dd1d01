/*
 * Runs the tournament screen: it draws the bracket from the player's record, leads into the
 * current round's match and hands out the champion's prize. LoadTournamentSprite must run before
 * TournamentChecking, which copies the winner's face from a place already drawn. A due prize opens
 * the champion panel, and both the plain and the doubled claim end in PayPrize. The record's
 * playerWin flag, saved there, is what stops a second payment.
 */
#include "menus/arena/TounamentView.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "menus/widgets/HeroUIManager.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/RewardCard.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shell/views/ViewManager.h"

namespace vq {

namespace {

constexpr const char* kSource = "TournamentView";
constexpr const char* kVisitedKey = "firt.tournament";

constexpr int kPrizeFragments = 10;
constexpr int kPrizeGems = 50;
constexpr int kPrizeStones = 1;
constexpr float kSecondsToNoThanks = 2;
constexpr float kSecondsToAdmireDoubled = 1;

/// By `ETounamentRound`.
constexpr std::array kTitles{"Tournament.Round", "Tournament.Quarter",  "Tournament.Semi",
                             "Tournament.Final", "Tournament.Champion", "Tournament.Lost"};

TournamentData& Bracket() {
    return DataManager::I().tournamentData;
}

/// The record's `playerWin` says that the champion has been paid.
bool IsPrizeDue() {
    return Bracket().ERoundCurrent() == ETounamentRound::Completed && !Bracket().playerWin;
}

}  // namespace

VQ_COMPONENT(TounamentView);

void TounamentView::describe(Schema<TounamentView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(tounaments, icon_default, txtRound, imgWinner, objWinner, btnPlay, btnRestart, objHelp, desk, objChampion,
              champion, prizeCards, btnX2, btnNoThank);
    VQ_HANDLERS(OnPlay, OnRestart, OnShopHero, OnHelp, OnCloseHelp, OnNoThank, OnX2Reward);
}

void TounamentView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    SetActive(objChampion, false);
    DataManager::I().SaveTournamentData();
    LoadTournamentSprite();
    desk.Show(DataManager::I().TournamentTicket(), GameConfig::MAX_TOURNAMENT_TICKET);
}

void TounamentView::WalkedIn() {
    View::WalkedIn();
    AudioManager::I().PlayMusic(MusicIndex::TOURNAMENT);
    // The help opens by itself while the stored mark is 0, so the mark must be read before the
    // next line sets it to 1.
    SetActive(objHelp, Prefs().GetInt(kVisitedKey) == 0);
    Prefs().SetInt(kVisitedKey, 1);
    TournamentChecking();
}

void TounamentView::WalkedOut() {
    View::WalkedOut();
    AudioManager::I().StopMusic();
}

void TounamentView::LoadTournamentSprite() {
    const TournamentData& bracket = Bracket();
    const Sprite player = ConfigDataManager::Hero(GameManager::I().player()).getSprite2(true);
    for (int round = 0; round < Count(tounaments); ++round) {
        const Refs<TounamentNode>& places = tounaments[round].nodes;
        for (int i = 0; i < Count(places); ++i) {
            // With roundCurrent at 1, round 0 is drawn as settled, round 1 as open with nobody
            // greyed yet, and later rounds as locked.
            if (round > bracket.roundCurrent) {
                places[i]->OnShowLocked(icon_default.at(round));
            } else {
                places[i]->OnShowUnlocked(bracket.rounds.at(round).nodes.at(i), player, round < bracket.roundCurrent);
            }
        }
    }
}

void TounamentView::TournamentChecking() {
    const bool isOver = Bracket().IsOver();
    txtRound->SetKey(kTitles.at(Bracket().roundCurrent));
    SetActive(btnPlay, !isOver);
    SetActive(btnRestart, isOver);
    SetActive(objWinner, isOver);
    if (!isOver) return;

    const bool isLost = Bracket().ERoundCurrent() == ETounamentRound::Lose;
    // The last round's place 0 supplies the face after a won tournament, and place 1 after a lost
    // one.
    imgWinner->sprite = tounaments.back().nodes.at(isLost ? 1 : 0)->Face();
    if (IsPrizeDue()) StartSequence(IEShowWin());
}

void TounamentView::OnPlay() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // A press without a ticket gets its sound but stops before the rival is set or the dialog
    // opens.
    if (desk.tickets <= 0) return;
    // The rival is read from place 1 of the current round.
    GameManager::I().npc = Bracket().rounds.at(Bracket().roundCurrent).nodes.at(1).CharId;
    DialogManager::Show(DialogIndex::BoosterDialog);
}

void TounamentView::OnRestart() {
    PlayClick();
    DataManager& data = DataManager::I();
    data.OnClearTour();
    data.LoadTournamentData();
    data.SaveTournamentData();
    // The places are redrawn from the fresh record before the title, buttons and winner are worked
    // out again.
    LoadTournamentSprite();
    TournamentChecking();
}

Sequence TounamentView::IEShowWin() {
    // Drawn at random for each showing and kept in the member, so that PayPrize gives what the
    // cards display.
    prizes = {Reward::Fragments(GameManager::I().RandomHero(), kPrizeFragments), Reward::Gems(kPrizeGems),
              Reward::Stones(GameManager::I().RandomStoneEpic(), kPrizeStones)};
    SetActive(objChampion, true);
    champion->OnShow(GameManager::I().player());
    RewardCard::ShowAll(prizeCards, prizes);
    SetActive(btnX2, true);
    SetActive(btnNoThank, false);
    co_await Seconds(kSecondsToNoThanks);
    // The prize may have been claimed during the wait, and then the button has to stay hidden.
    SetActive(btnNoThank, IsPrizeDue());
}

void TounamentView::OnNoThank() {
    PlayClick();
    PayPrize(1);
    SetActive(objChampion, false);
}

void TounamentView::OnX2Reward() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // Blocks a second request while the video is open; OnVideoClosed lifts this whether or not the
    // reward was earned.
    btnX2->interactable = false;
    AdsManager::I().ShowRewardBasedVideo(kSource, {this, &TounamentView::OnVideoClosed});
}

void TounamentView::OnVideoClosed(bool isEarned) {
    btnX2->interactable = true;
    // Without the reward the panel stays open and the prize stays due, so the player can try again
    // or take the single prize.
    if (!isEarned) return;
    SetActive(btnX2, false);
    SetActive(btnNoThank, false);
    PayPrize(2);
    StartSequence(OnDisableWin());
}

Sequence TounamentView::OnDisableWin() {
    co_await Seconds(kSecondsToAdmireDoubled);
    SetActive(objChampion, false);
}

void TounamentView::PayPrize(int factor) {
    // Going back while a doubled prize is still being admired reaches this through OnNoThank, and
    // must not pay again.
    if (!IsPrizeDue()) return;
    // Owed before the bracket is marked paid, so that nothing the cards then do can lose it.
    std::vector<Owed> won;
    // A factor of 2 makes 20 fragments, 100 gems and 2 stones of the basic 10, 50 and 1.
    for (const Reward& prize : prizes) won.push_back(prize.Times(factor).Owe(kSource));
    Bracket().playerWin = true;
    DataManager::I().SaveTournamentData();
    for (int i = 0; i < Count(won); ++i) {
        // Redraws the card with the amount owed, so a doubled prize shows doubled; there must be a
        // card for each prize.
        prizeCards.at(i)->Show(won[i].Content());
        won[i].PayOffFrom(prizeCards[i]->object().Position());
    }
}

void TounamentView::OnHelp() {
    PlayClick();
    SetActive(objHelp, true);
}

bool TounamentView::CloseOpenPanel() {
    // The champion panel comes first, and closing it this way claims the single prize, so going
    // back does not forfeit it.
    if (objChampion->ActiveSelf()) {
        OnNoThank();
    } else if (objHelp->ActiveSelf()) {
        OnCloseHelp();
    } else {
        return false;
    }
    return true;
}

void TounamentView::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    BehindVeil({this, [] { ViewManager::BackEmptyWithView(ViewIndex::ArenaView); }});
}

void TounamentView::OnShopHero() {
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    PlayClick();
    SwitchBehindVeil(ViewIndex::ShopView);
}

}  // namespace vq
