/*
 * Pays a won 3v3 fight in two stages. Earn owes a spin ticket for the first clear of a map at the
 * current dif, or gems after that, and leaves the result in won and isTicket; Show, which has to
 * come later, puts it on a card and lets it fly. A rewarded video can add coins through OnGetCoin,
 * and both that path and OnNothank end by swapping the offer for objGroupButton.
 */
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

constexpr const char* kSource = "PopupWin3vs3";
constexpr int kCoinsPerMap = 1000;
constexpr float kClaimDelay = 0.2f;
constexpr float kNoThanksDelay = 1;

// An amount of zero or less owes nothing, which is how a win without gems or a spent coin offer
// passes through.
Owed OweAny(const Reward& reward) {
    return reward.amount > 0 ? reward.Owe(kSource) : Owed{};
}

}  // namespace

VQ_COMPONENT(PopupWin3vs3);

void PopupWin3vs3::describe(Schema<PopupWin3vs3>& schema) {
    schema.Base<ResultPopup>();
    VQ_FIELDS(objTicket, objGem, objCoin, objEmpty, txtGetCoin, objGetCoin, objNothank, objGroupButton);
    VQ_HANDLERS(OnGetCoin, OnNothank, OnHome, OnReplay);
}

void PopupWin3vs3::Earn() {
    GameManager& match = GameManager::I();
    DataManager& data = DataManager::I();
    const int map = CampaignPlace::Selected().map;
    // Asked before SetCompletedMap3vs3 below, or a first clear would count as a repeat and give
    // gems. The answer is kept in isTicket because the map is already marked when Show runs.
    isTicket = !data.GetCompletedMap3vs3(map, match.dif());
    const Reward reward = isTicket ? Reward{CurrencyType::TICKET_SPIN, match.GetTicket3vs3Reward(map)}
                                   : Reward::Gems(match.GetGem3vs3Reward(map));
    won = held.Hold(OweAny(reward));
    if (isTicket) data.SetCompletedMap3vs3(map, match.dif());
}

void PopupWin3vs3::Show() {
    const int map = CampaignPlace::Selected().map;
    FirebaseAnalyticsManager::I().winrate_3v3(ToText(map), "win", "");
    Open(MenuSoundIndex::POPUP_WIN);
    Land(isTicket ? *objTicket : *objGem, won);
    // Grows with the map's index: map 0 offers 1000 coins, map 2 offers 3000.
    _coin = kCoinsPerMap * (map + 1);
    txtGetCoin->SetText(ToText(_coin));
    offerNoThanks = After(kNoThanksDelay, [this] { objNothank->SetActive(true); });
}

void PopupWin3vs3::Land(RewardCard& card, std::shared_ptr<Owed> goods) {
    if (goods->Content().amount <= 0) return;
    card.Show(goods->Content());
    objEmpty->SetActive(false);
    // The goods are already held, so if the popup switches off within this delay, OnDisable still
    // pays them.
    After(kClaimDelay, [from = Ref<Object>(&card.object()), goods] { goods->PayOffFrom(from->Position()); });
}

void PopupWin3vs3::OnGetCoin() {
    const auto whenClosed = [this](bool isRewarded) {
        if (!isRewarded) return;
        // Owed in the step that the video pays.
        Land(*objCoin, held.Hold(OweAny(Reward::Coins(std::exchange(_coin, 0)))));
        OnNothank();
    };
    AdsManager::I().ShowRewardBasedVideo("X2_Win_3vs3", {this, whenClosed});
}

void PopupWin3vs3::OnNothank() {
    // Without this stop, a choice made within the first second would see objNothank come back when
    // the timer fires.
    offerNoThanks.Stop();
    objNothank->SetActive(false);
    objGetCoin->SetActive(false);
    objGroupButton->SetActive(true);
}

void PopupWin3vs3::OnHome() {
    TakeBreakAndLeaveFor(ViewIndex::ArenaView, std::make_shared<ArenaParams>(true));
}

}  // namespace vq
