/*
 * Offers spins for coins, for a video or free once a day, and a bundle of ten draws for gems, next
 * to a hero traded for tickets. The single spins meet in RequestSpin, which draws the prize and
 * lets the wheel turn to it; the bundle bypasses the wheel and goes straight to a card dialog.
 * IsBusy, true during a video or a turn, holds back the spins and the back key. UpdateUI redraws
 * the state each frame, while CheckFeatured follows item changes.
 */
#include "shop/wheel/CasinoView.h"

#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "heroes/ranks/RankParams.h"
#include "match/results/RewardParams.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "shell/common/CountdownLabel.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shell/views/UI2DManager.h"
#include "shop/rewards/RewardDialogParams.h"
#include "shop/wheel/FeaturedHero.h"
#include "shop/wheel/PrizeWheel.h"
#include "shop/wheel/WheelRules.h"

namespace vq {
namespace {

constexpr const char* kSource = "CasinoView";
constexpr int kVideoSpinsADay = 5;
constexpr int kDrawsForGems = 10;
constexpr int kPriceOfDraws = 450;

/// The prizes follow the chapter reached at the first visit, until the game is started again.
struct SessionWheel {
    WheelTable table = WheelTableAt(DataManager::I().MapCurrent());
};

const WheelTable& Prizes() {
    return Shared<SessionWheel>().table;
}

bool AreVideosUsedUp() {
    return daily::VideoSpins().Get() >= kVideoSpinsADay;
}

std::string TimeToNewDay() {
    return CurrentUser::main()._OnedaySchedule.GetTimer();
}

std::string TimeToNextVideo() {
    // Once the five videos are used up, only the new day brings another, so the label switches
    // from the pause between videos to the day's timer.
    return AreVideosUsedUp() ? TimeToNewDay() : CurrentUser::main()._FreeSpinVideoSchedule.GetTimer();
}

/// Draws the prizes as cards, but for the spin tickets, which have none: they are granted at once, and it answers
/// their number.
int DrawCards(RewardParams& bundle) {
    int tickets = 0;
    for (int draw = 0; draw < kDrawsForGems; ++draw) {
        // Each draw is independent, so the same segment may come up several times. If two of the
        // ten draws give 1 and 3 tickets, eight cards are added and 4 is returned.
        const Reward& prize = Prizes()[DrawSegment(Prizes())].prize;
        CardData card;
        if (prize.kind == CurrencyType::TICKET_SPIN) {
            tickets += prize.amount;
            prize.Grant(kSource);
            continue;
        }
        // Tickets have left the loop by now, and whatever is not gems goes on a coin card. A new
        // kind of prize on the wheel would need its own branch here.
        prize.kind == CurrencyType::GEM ? card.OnSetGemValue(prize.amount) : card.OnSetCoinValue(prize.amount);
        bundle.listData.push_back(card);
    }
    return tickets;
}

}  // namespace

VQ_COMPONENT(CasinoView);

void CasinoView::describe(Schema<CasinoView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(wheel, imgRewards, txtRewards, wheelGroup, placeWithoutHero, featured, spinButtons, objBusy);
    VQ_FIELDS(txtCoinSpin, txtGemSpin, imgVideo, objVideoReady, videoWait, txtRemaining, objFree, freeWait, ticketsWon,
              txtTicketsWon);
    VQ_HANDLERS(FreeSpin, FreeSpin2, AdsSpin, SpinByGem, UnlockFeatured);
}

void CasinoView::OnEnable() {
    View::OnEnable();
    // A flag left over from an earlier showing would keep IsBusy true and refuse the spins.
    isWatching = false;
    DataManager::I().OnItemChange.Subscribe(this, &CasinoView::CheckFeatured);
}

void CasinoView::OnDisable() {
    DataManager::I().OnItemChange.Unsubscribe(this);
    View::OnDisable();
}

void CasinoView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    // A positive id chosen in the shop wins over a drawn hero. Show also has to run before
    // CheckFeatured below, which asks whether that hero is owned.
    featured->Show(IdFromShop() > 0 ? IdFromShop() : DrawFeaturedHero());
    // The price is fixed here for the whole visit, so the label and the charge in FreeSpin use the
    // same number.
    CoinSpin = CoinSpinPrice(DataManager::I().MapCurrent());
    txtCoinSpin->SetText(ToText(CoinSpin));
    txtGemSpin->SetText(ToText(kPriceOfDraws));
    videoWait->Follow(TimeToNextVideo);
    freeWait->Follow(TimeToNewDay);
    ShowSegments();
    UpdateUI();
    CheckFeatured();
}

bool CasinoView::PreWalkIn() {
    UI2DManager::I().ShowUI(UI2DManager::UI2D::SHOP);
    return true;
}

void CasinoView::WalkedOut() {
    View::WalkedOut();
    // Forgets the shop's choice, so that the next visit draws a hero unless a new one is chosen.
    IdFromShop() = -1;
}

void CasinoView::OnBack() {
    if (!IsBusy()) GoBackToPrevious(ViewIndex::SelectMapView);
}

void CasinoView::ShowSegments() {
    for (int i = 0; i < Count(Prizes()); ++i) {
        imgRewards.at(i)->sprite = Prizes()[i].prize.Icon();
        txtRewards.at(i)->SetText(ToText(Prizes()[i].prize.amount));
    }
}

void CasinoView::UpdateUI() {
    // A video is due when some are left today and the pause since the last one is over. The ready
    // sign and the countdown are opposites, so one of them is shown.
    const bool isVideoDue = !AreVideosUsedUp() && !CurrentUser::main()._FreeSpinVideoSchedule.IsCounDown();
    objVideoReady->SetActive(isVideoDue);
    SetActive(videoWait, !isVideoDue);
    for (const Ref<Button>& button : spinButtons) button->image->grey = IsBusy();
    // Comes after the loop, so the image stays grey without a loaded video, whatever the loop has
    // set.
    if (!AdsManager::I().IsVideoReady()) imgVideo->grey = true;
    txtRemaining->SetText(Format("{0}/{1}", daily::VideoSpins().Get(), kVideoSpinsADay));

    const bool isFreeSpinDue = daily::FreeWheelSpin().Get() == 0;
    objFree->SetActive(isFreeSpinDue);
    SetActive(freeWait, !isFreeSpinDue);

    objBusy->SetActive(IsBusy());
}

void CasinoView::CheckFeatured() {
    featured->Refresh();
    // Refresh hides the panel of an owned hero, and the wheel then moves to its alternative place;
    // otherwise it stands at the origin.
    wheelGroup->at = featured->IsOwned() ? placeWithoutHero : Vec2{};
}

bool CasinoView::IsBusy() const {
    return isWatching || wheel->IsSpinning();
}

// The prize is owed in the step that pays for the spin; the reward dialog that opens when the wheel stops pays it off.
void CasinoView::RequestSpin() {
    const auto show = [](const Owed& prize) { ShowReward(prize, prize.Content().kind != CurrencyType::TICKET_SPIN); };
    // The result is settled before the wheel moves. The same index selects the prize and the
    // resting place, so the two cannot differ.
    const int segment = DrawSegment(Prizes());
    wheel->Spin(segment, Prizes()[segment].prize.Owe(kSource), {this, show});
    DataManager::I().UpdateDailyMission(TypeMission::CASINO, 1);
    // Saving comes after the prize is owed and the mission is counted, so that both have happened
    // by then.
    DataManager::I().SaveGameData();
}

void CasinoView::FreeSpin() {
    if (IsBusy()) return;
    // Too few coins lead to the coin packs, with nothing spent; holding exactly the price is
    // enough.
    if (DataManager::I().zeni() < CoinSpin) return OnShowCoinPacks();
    DataManager::I().SpendZeni(CoinSpin, kSource);
    RequestSpin();
}

void CasinoView::FreeSpin2() {
    if (IsBusy()) return;
    daily::FreeWheelSpin().Set(1);
    RequestSpin();
}

void CasinoView::AdsSpin() {
    if (IsBusy() || AreVideosUsedUp()) return;
    // Set before the video is requested: if the callback came at once, setting it afterwards would
    // leave the screen busy.
    isWatching = true;
    AdsManager::I().ShowRewardBasedVideo("Casino", {this, &CasinoView::OnAdsEnd});
}

void CasinoView::OnAdsEnd(bool isRewarded) {
    isWatching = false;
    // A video without a reward costs nothing: neither the day's count nor the pause before the
    // next video is touched.
    if (!isRewarded) return;
    RequestSpin();
    CurrentUser::main()._FreeSpinVideoSchedule.OnResetTimer();
    daily::VideoSpins().Add(1);
}

void CasinoView::SpinByGem() {
    if (IsBusy()) return;
    if (DataManager::I().diamond() < kPriceOfDraws) return OnShowGemPacks();
    DataManager::I().SpendDiamond(kPriceOfDraws, kSource);
    DataManager::I().UpdateDailyMission(TypeMission::CASINO, kDrawsForGems);
    RewardParams bundle;
    const int tickets = DrawCards(bundle);
    BaseDialog* reveal = DialogManager::Show(DialogIndex::PopupShowReward, bundle.Deal());
    // The tickets were granted during the draws, so this only delays their announcement until the
    // cards are closed. The number is captured by value because the local is gone by then.
    if (reveal && tickets > 0) reveal->onClose.SubscribeOnce(this, [this, tickets] { ShowTicketsWon(tickets); });
}

void CasinoView::ShowTicketsWon(int tickets) {
    txtTicketsWon->SetText(Format("+{0}", tickets));
    ticketsWon->Play("Pop");
}

void CasinoView::UnlockFeatured() {
    // A refused purchase ends here without a dialog. After a successful one, closing the
    // celebration runs CheckFeatured, which hides the panel and moves the wheel.
    if (!featured->Buy(kSource)) return;
    const auto hero = std::make_shared<PopupUnlockParams>(featured->ID_Hero);
    if (BaseDialog* celebration = DialogManager::Show(DialogIndex::PopupUnlock, hero)) {
        celebration->onClose.SubscribeOnce(this, &CasinoView::CheckFeatured);
    }
}

}  // namespace vq
