/*
 * Pays the coins of a won tournament round and offers the same sum again for a video. Earn is
 * static and owes the coins when the round is settled; Show receives that debt later and lands it.
 * Land is shared by both payments and keeps the running total in coinReward, which Double reads to
 * size the second one.
 */
#include "match/results/PopupWinTournament.h"

#include "data/player/DataManager.h"
#include "menus/arena/ArenaParams.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Reward.h"
#include "shell/services/AdsManager.h"

namespace vq {

namespace {

constexpr std::array kRoundCoins{1000, 2000, 3000, 4000};
constexpr const char* kSource = "PopupWin_Tournament";
constexpr float kNoThanksDelay = 2;

}  // namespace

VQ_COMPONENT(PopupWinTournament);

void PopupWinTournament::describe(Schema<PopupWinTournament>& schema) {
    schema.Base<ResultPopup>();
    VQ_FIELDS(txtCoinReward, imgCoin, objX2, objNOThank, objNext);
    VQ_HANDLERS(OnX2, OnNext);
}

Owed PopupWinTournament::Earn() {
    const int roundWon = DataManager::I().tournamentData.roundCurrent - 1;
    // The clamp keeps the index inside the table: roundCurrent 3 gives index 2 and 3000 coins, 0
    // still gives 1000, and anything above 4 gives 4000.
    return Reward::Coins(kRoundCoins[std::clamp(roundWon, 0, Count(kRoundCoins) - 1)]).Owe(kSource);
}

void PopupWinTournament::Show(const Owed& round) {
    Open(MenuSoundIndex::POPUP_WIN);
    objX2->SetActive(true);
    objNOThank->SetActive(false);
    objNext->SetActive(false);
    // The popup is kept between rounds, so the total and the buttons are reset before Land adds to
    // them.
    coinReward = 0;
    Land(round);
    After(kNoThanksDelay, [this] { objNOThank->SetActive(true); });
}

void PopupWinTournament::Land(const Owed& coins) {
    coins.PayOffFrom(imgCoin->Position());
    coinReward += coins.Content().amount;
    txtCoinReward->SetText(ToText(coinReward));
}

void PopupWinTournament::OnX2() {
    const auto whenClosed = [this](bool isRewarded) {
        // Double hides objX2, so a further rewarded call is ignored.
        if (isRewarded && objX2->ActiveSelf()) Double();
    };
    AdsManager::I().ShowRewardBasedVideo("X2_Win_Tournament", {this, whenClosed});
}

void PopupWinTournament::Double() {
    // The video's coins are owed in the step that it pays, as many again as the round's.
    Land(Reward::Coins(coinReward).Owe(kSource));
    // Otherwise the call delayed by Show could bring objNOThank back beside objNext.
    CancelDelayedCalls();
    objX2->SetActive(false);
    objNOThank->SetActive(false);
    objNext->SetActive(true);
}

void PopupWinTournament::OnNext() {
    PlayClick();
    LeaveFor(ViewIndex::TournamentView, std::make_shared<TournamentViewParams>(true));
}

}  // namespace vq
