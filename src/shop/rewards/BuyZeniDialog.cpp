/*
 * Setup pays the owed reward at once and then, if allowed, offers a video that pays it again. The
 * bonus is owed only when the video has been watched, so closing the dialog early loses nothing of
 * the first payment. Since one dialog object can show several rewards in turn, showing numbers
 * them, and a late answer changes the buttons and texts only if its number is still the current
 * one.
 */
#include "shop/rewards/BuyZeniDialog.h"

#include "data/player/DailyCounters.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "shell/Params.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/FragmentBar.h"
#include "shell/services/AdsManager.h"
#include "shop/cards/PrizeFace.h"
#include "shop/rewards/RewardDialogParams.h"

namespace vq {
namespace {

constexpr int kDailyBonuses = 7;
constexpr int kOffersPerTriple = 6;
constexpr float kExitDelay = 2;

// Coins, and every kind without a case of its own, use the coin placement.
const char* Placement(CurrencyType kind) {
    switch (kind) {
        case CurrencyType::GEM: return "X2_GEM";
        case CurrencyType::FRAGMENT: return "X2_HERO";
        case CurrencyType::KEY_COMMON: return "X2_COMMON_KEY";
        case CurrencyType::KEY_EPIC: return "X2_EPIC_KEY";
        case CurrencyType::STONE: return "X2_STONE";
        case CurrencyType::TICKET_SPIN: return "X2_TICKET_SPIN";
        default: return "X2_COIN";
    }
}

}  // namespace

VQ_COMPONENT(BuyZeniDialog);

void BuyZeniDialog::describe(Schema<BuyZeniDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(face, skeletonGraphic, btnExit, btnVideo, btnClaim, txtBonus, objRemaining, txtRemaining);
    VQ_HANDLERS(OnOK, OnClaim, OnX2Rward);
}

void BuyZeniDialog::Setup(std::shared_ptr<DialogParams> params) {
    const auto given = ParamsAs<OwedRewardParams>(params);
    if (!given) return object().SetActive(false);

    Hold(given->goods);
    BaseDialog::Setup(params);
    reward = given->goods.Content();
    location = given->goods.Source();
    // From here on, the answer to a video asked for in an earlier showing no longer matches.
    ++showing;
    isWatching = false;

    const bool isOffered = given->isX2 && daily::VideoDoublings().Get() < kDailyBonuses;
    // Only showings with an offer count. From 0, the first five offers move it to 1 through 5 and
    // double; the sixth wraps it to 0 and triples.
    if (isOffered) BuyZeniDialogCounter = (BuyZeniDialogCounter + 1) % kOffersPerTriple;
    factor = isOffered && BuyZeniDialogCounter == 0 ? 3 : 2;
    txtBonus->SetText(Format("X{0}", factor));
    objRemaining->SetActive(isOffered);
    ShowOffer(isOffered);
    // A wait left from an earlier showing would bring the exit button back too soon.
    StopAllSequences();
    StartSequence(ShowExitLater());

    face->Show(reward);
    skeletonGraphic->Play("OPEN");
    Land(given->goods);
}

void BuyZeniDialog::Land(const Owed& goods) {
    goods.PayOffFrom(face->object().Position());
    if (reward.kind == CurrencyType::FRAGMENT) face->progress->ShowHero(reward.id);
}

void BuyZeniDialog::ShowOffer(bool isOffered) {
    SetActive(btnVideo, isOffered);
    SetActive(btnClaim, !isOffered);
    OnRemaining();
}

void BuyZeniDialog::OnRemaining() {
    // Counts the doublings used, not those left: after two it reads 2/7.
    txtRemaining->SetText(Format("{0}/{1}", daily::VideoDoublings().Get(), kDailyBonuses));
}

Sequence BuyZeniDialog::ShowExitLater() {
    SetActive(btnExit, false);
    co_await Seconds(kExitDelay);
    SetActive(btnExit, true);
}

void BuyZeniDialog::OnX2Rward() {
    // Further presses are ignored until the answer or the next Setup resets the flag.
    if (std::exchange(isWatching, true)) return;
    PlayClick();
    // The reward has been paid once already, so the video adds factor - 1 times: for 100 coins at
    // X3 it owes 200 more, and the face then reads 300. Bonus and source are copied, because the
    // members may hold another reward by the time the video closes.
    const auto onClosed = [this, bonus = reward.Times(factor - 1), source = location,
                           asked = showing](bool isRewarded) {
        if (isRewarded) {
            daily::VideoDoublings().Add(1);
            Land(bonus.Owe(source));
        }
        // The bonus above is paid in either case; only the look depends on the showing.
        if (asked == showing) OnVideoClosed(isRewarded);
    };
    AdsManager::I().ShowRewardBasedVideo(Placement(reward.kind), {this, onClosed});
}

void BuyZeniDialog::OnVideoClosed(bool isRewarded) {
    isWatching = false;
    // The video button stays, so the player can try again or leave at once without waiting out the
    // delay.
    if (!isRewarded) return SetActive(btnExit, true);
    ShowOffer(false);
    face->txtAddValue->SetText(reward.Times(factor).AmountText());
    skeletonGraphic->Play("DOUBLE");
}

}  // namespace vq
