/*
 * Gives one wheel spin for a watched video and then closes itself. The stage carries the order:
 * Offered, Watching, Spinning, Rewarded, Closing, with a step back to Offered when the video earns
 * nothing. The handlers check it first, so repeated taps and late timers have no effect. The prize
 * is drawn when the video ends, held by the wheel while it turns, and passed to ShowPrize.
 */
#include "shop/wheel/PopupFreeSpin.h"

#include "data/match/GameManager.h"
#include "data/player/DailyCounters.h"
#include "heroes/cards/PopupShowCardHeroParams.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "shell/SROptions.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/BackKeyRule.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shop/cards/CardItem2.h"
#include "shop/rewards/RewardDialogParams.h"
#include "shop/wheel/PrizeWheel.h"
#include "shop/wheel/WheelRules.h"

namespace vq {
namespace {

constexpr const char* kSource = "PopupFreeSpin";
constexpr int kSpinsADay = 5;
constexpr float kStayAfterPrize = 2;
constexpr float kClosingSeconds = 0.5f;

}  // namespace

VQ_COMPONENT(PopupFreeSpin);

void PopupFreeSpin::describe(Schema<PopupFreeSpin>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(configHero, cardItem, wheel, btnVideo, btnClose, txtRemainingValue, animator);
    VQ_HANDLERS(OnSpineVideo, OnBack);
}

void PopupFreeSpin::OnEnable() {
    stage = Stage::Offered;
    SetActive(btnVideo, true);
    btnVideo->interactable = true;
    for (int i = 0; i < Count(configHero); ++i) {
        // Taken by reference, so whatever OnHero changes stays in configHero. OnVideoClosed takes
        // the prize from there, which keeps it in line with the tile.
        RewardConfig& slot = configHero[i];
        slot.OnHero();
        cardItem.at(i)->OnShowItem(slot.currencyType, slot.idHero, slot.amount);
    }
    ShowRemaining();
    ListenForBackKey(*this, {this, &PopupFreeSpin::OnBack});
}

void PopupFreeSpin::ShowRemaining() {
    // Counts up with the rewarded videos: after two of them it reads "2/5".
    txtRemainingValue->SetText(Format("{0}/{1}", daily::FreeSpinsAfterFights().Get(), kSpinsADay));
}

void PopupFreeSpin::OnSpineVideo() {
    if (stage != Stage::Offered) return;
    // The stage changes before the video is requested, so a second tap is refused and a callback
    // that came at once would not be overwritten.
    stage = Stage::Watching;
    PlayClick();
    AdsManager::I().ShowRewardBasedVideo(kSource, {this, &PopupFreeSpin::OnVideoClosed},
                                         GameManager::I().Fight().progress);
}

void PopupFreeSpin::OnVideoClosed(bool isRewarded) {
    stage = isRewarded ? Stage::Spinning : Stage::Offered;
    if (!isRewarded) return;
    daily::FreeSpinsAfterFights().Add(1);
    ShowRemaining();
    btnVideo->interactable = false;
    btnClose->image->grey = true;
    // The one index picks both the slot and the resting place. The wheel has eight segments, so
    // configHero must not have more entries: index 8 would stop at 360 degrees, the same place as
    // segment 0.
    const int segment = SROptions::FreeSpinSegment(DrawSegment(configHero), Count(configHero));
    const RewardConfig& slot = configHero[segment];
    const Reward prize{slot.currencyType, slot.amount, slot.idHero};
    // Fragments are revealed on a hero card, whose tag they have always been reported under.
    const bool isCard = prize.kind == CurrencyType::FRAGMENT;
    wheel->Spin(segment, prize.Owe(isCard ? kCardSource : kSource), {this, &PopupFreeSpin::ShowPrize});
}

void PopupFreeSpin::ShowPrize(const Owed& prize) {
    stage = Stage::Rewarded;
    SetActive(btnVideo, false);
    btnClose->image->grey = false;
    // The popup can be closed by this timer, by the button or back key, or by the card dialog
    // below. The first to reach OnBack moves the stage to Closing, and the others then do nothing.
    After(kStayAfterPrize, [this] { OnBack(); });
    if (prize.Content().kind != CurrencyType::FRAGMENT) {
        ShowReward(prize, true);
        return;
    }
    const auto card = std::make_shared<PopupShowCardHeroParams>(prize);
    if (BaseDialog* reveal = DialogManager::Show(DialogIndex::PopupShowCardHero, card)) {
        reveal->onClose.SubscribeOnce(this, &PopupFreeSpin::OnBack);
    }
}

void PopupFreeSpin::OnBack() {
    // Refused while the video runs or the wheel turns, so the popup does not close before the
    // prize is shown.
    if (stage != Stage::Offered && stage != Stage::Rewarded) return;
    stage = Stage::Closing;
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    animator->Play("CloseFreeSpin");
    // Switching off waits half a second for the closing clip, as an inactive object could not show
    // it.
    After(kClosingSeconds, [this] { object().SetActive(false); });
}

}  // namespace vq
