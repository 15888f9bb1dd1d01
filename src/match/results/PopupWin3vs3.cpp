#include "match/results/PopupWin3vs3.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "menus/arena/ArenaParams.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/RewardCard.h"
#include "shell/services/AdsManager.h"
#include "shell/services/FirebaseAnalyticsManager.h"

namespace vq {

namespace {

constexpr int kCoinsPerMap = 1000;
constexpr float kClaimDelay = 0.2f;
constexpr float kNoThanksDelay = 1;

}  // namespace

VQ_COMPONENT(PopupWin3vs3);

void PopupWin3vs3::describe(Schema<PopupWin3vs3>& schema) {
    schema.Base<ResultPopup>();
    VQ_FIELDS(objTicket, objGem, objCoin, objEmpty, txtGetCoin, objGetCoin, objNothank, objGroupButton);
    VQ_HANDLERS(OnGetCoin, OnNothank, OnHome, OnReplay);
}

void PopupWin3vs3::Show() {
    GameManager& match = GameManager::I();
    DataManager& data = DataManager::I();
    const int map = CampaignPlace::Selected().map;
    FirebaseAnalyticsManager::I().winrate_3v3(ToText(map), "win", "");
    Open(MenuSoundIndex::POPUP_WIN);
    if (data.GetCompletedMap3vs3(map, match.dif())) {
        Give(*objGem, Reward::Gems(match.GetGem3vs3Reward(map)));
    } else {
        data.SetCompletedMap3vs3(map, match.dif());
        Give(*objTicket, {CurrencyType::TICKET_SPIN, match.GetTicket3vs3Reward(map)});
    }
    _coin = kCoinsPerMap * (map + 1);
    txtGetCoin->SetText(ToText(_coin));
    offerNoThanks = After(kNoThanksDelay, [this] { objNothank->SetActive(true); });
}

void PopupWin3vs3::Give(RewardCard& card, const Reward& reward) {
    if (reward.amount <= 0) return;
    card.Show(reward);
    objEmpty->SetActive(false);
    // Owed in this step, the one that knows the win or the video's reward; the flight only pays it off.
    const Owed won = reward.Owe("PopupWin3vs3");
    held.Hold(won);
    After(kClaimDelay, [from = Ref<Object>(&card.object()), won] { won.PayOffFrom(from->Position()); });
}

void PopupWin3vs3::OnGetCoin() {
    const auto whenClosed = [this](bool isRewarded) {
        if (!isRewarded) return;
        Give(*objCoin, Reward::Coins(std::exchange(_coin, 0)));
        OnNothank();
    };
    AdsManager::I().ShowRewardBasedVideo("X2_Win_3vs3", {this, whenClosed});
}

void PopupWin3vs3::OnNothank() {
    offerNoThanks.Stop();
    objNothank->SetActive(false);
    objGetCoin->SetActive(false);
    objGroupButton->SetActive(true);
}

void PopupWin3vs3::OnHome() {
    TakeBreakAndLeaveFor(ViewIndex::ArenaView, std::make_shared<ArenaParams>(true));
}

}  // namespace vq
