/*
 * Refills energy for gems or for a rewarded video, the latter up to three times a day. Both ways
 * end in Refill, which owes the energy and pays it off from the dogtag. The texts are redrawn on
 * entry and again on each Update, so neither way has to refresh them after a purchase.
 */
#include "shop/gifts/PopupLife.h"

#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"

namespace vq {
namespace {

constexpr int kPriceInGems = 50;
constexpr int kEnergyPerRefill = 30;
constexpr int kVideosADay = 3;

}  // namespace

VQ_COMPONENT(PopupLife);

void PopupLife::describe(Schema<PopupLife>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(tfDogtag, txtDescription, txtRemaining);
    VQ_HANDLERS(OnGem, OnFree, OnBack);
}

void PopupLife::WalkIn() {
    BaseDialog::WalkIn();
    OnRefresh();
}

void PopupLife::OnRefresh() {
    const LifeSystemTask& energy = CurrentUser::main().lifeSystem;
    txtDescription->SetText(energy.IsFull() ? Localize("Other.DogtagFull")
                                            : Localize("Other.DogtagDesc", energy.GetTimer()));
    txtRemaining->SetText(Format("{0}/{1}", daily::FreeEnergyRefills().Get(), kVideosADay));
}

void PopupLife::OnGem() {
    PlayClick();
    // Exactly 50 gems are enough. The check stands before the spending, so a player who is short
    // loses nothing.
    if (DataManager::I().diamond() < kPriceInGems) {
        ShowNotEnough(CurrencyType::GEM, {}, "Other.OK");
        return;
    }
    DataManager::I().SpendDiamond(kPriceInGems, "PopupLife");
    Refill();
}

void PopupLife::OnFree() {
    // The counter holds the refills already used, so the label runs from 0/3 to 3/3 and the button
    // then does nothing, not even click.
    if (daily::FreeEnergyRefills().Get() >= kVideosADay) return;
    PlayClick();
    AdsManager::I().ShowRewardBasedVideo("", {this, &PopupLife::OnVideoEnded});
}

void PopupLife::OnVideoEnded(bool rewarded) {
    if (!rewarded) return;
    Refill();
    // Counted only after a rewarded video, so one that is broken off uses up no refill.
    daily::FreeEnergyRefills().Add(1);
}

void PopupLife::Refill() const {
    // Energy is reported under no source, as its refill always has been.
    Reward::Energy(kEnergyPerRefill).Owe("").PayOffFrom(tfDogtag->Position());
}

void PopupLife::OnBack() {
    BackOutOfDialog();
}

}  // namespace vq
