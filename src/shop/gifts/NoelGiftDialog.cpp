/*
 * Lays out the online gifts by working out a state for each slot and each video twin from the
 * saved counters. The states are set on setup and again whenever the player's items change, which
 * is how a collected gift moves the other slots on. Between refreshes the items run their own
 * countdowns, driven by Update. The subscription lasts from walk-in to walk-out.
 */
#include "shop/gifts/NoelGiftDialog.h"

#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shell/common/Navigation.h"
#include "shop/gifts/GiftRules.h"
#include "shop/gifts/ItemOnlineReward.h"

namespace vq {
namespace {

using State = ItemOnlineReward::ItemState;

// The counter holds the ID of the last slot collected, so one slot at most is next. With 2
// collected, slots 0 to 2 are done, slot 3 counts down or is ready, and slot 4 onwards waits.
State SlotState(int slot) {
    const int collected = DataManager::I().get_online_reward_counter();
    if (slot <= collected) return State::COLLECTED;
    if (slot > collected + 1) return State::WAIT_COUNTDOWN;
    return SecondsToOnlineGift() > 0 ? State::TIMER_COUNTDOWN : State::WAIT_COLLECT;
}

// Twins are taken strictly in order. With twins 0 and 1 taken, a counter of 3 and a video counter
// of 2, twin 2 is ready, while twin 3 waits for twin 2 although its own slot is collected.
State TwinState(int slot) {
    const DataManager& data = DataManager::I();
    if (slot > 0 && daily::OnlineRewardTaken(slot - 1).Get() != 1) return State::WAIT_COUNTDOWN;
    if (daily::OnlineRewardTaken(slot).Get() == 1) return State::COLLECTED;
    const int collected = data.get_online_reward_counter();
    // A twin whose slot has not been collected yet follows that slot's state, countdown included.
    return slot <= collected && data.get_online_reward_counter_video() <= collected ? State::WAIT_COLLECT
                                                                                    : SlotState(slot);
}

}  // namespace

VQ_COMPONENT(NoelGiftDialog);

void NoelGiftDialog::describe(Schema<NoelGiftDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(itemOnlineRewards, itemOnlineRewardsVideo, txtTimer);
    VQ_HANDLERS(OnBack, OnShowGems, OnShowCoins);
}

void NoelGiftDialog::Setup(std::shared_ptr<DialogParams> params) {
    BaseDialog::Setup(std::move(params));
    // Comes before the refresh, so that the slots are drawn from the counters as the day check
    // leaves them.
    DataManager::I().CheckResetNewDay();
    ItemRefresh();
}

void NoelGiftDialog::WalkIn() {
    BaseDialog::WalkIn();
    DataManager::I().OnItemChange.Subscribe(this, &NoelGiftDialog::ItemRefresh);
}

void NoelGiftDialog::WalkOut() {
    BaseDialog::WalkOut();
    // Ends what WalkIn began, so that a page out of view is not redrawn at each item change.
    DataManager::I().OnItemChange.Unsubscribe(this);
}

void NoelGiftDialog::ItemRefresh() {
    for (int i = 0; i < Count(itemOnlineRewards); ++i) itemOnlineRewards[i]->OnShow(SlotState(i));
    // The index is the slot number for both lists, so each twin must stand at the index of its
    // slot.
    for (int i = 0; i < Count(itemOnlineRewardsVideo); ++i) itemOnlineRewardsVideo[i]->OnShow(TwinState(i));
}

void NoelGiftDialog::Update() {
    for (const auto* items : {&itemOnlineRewards, &itemOnlineRewardsVideo}) {
        for (const Ref<ItemOnlineReward>& item : *items) item->OnUpdate();
    }
    txtTimer->SetText(
        Localize("Online.Warning", CurrentUser::main()._OnedaySchedule.GetTimerMinutesAndHourAndSecond()));
}

void NoelGiftDialog::OnShowGems() {
    OpenShop(ShopPanel::GEMS);
}

void NoelGiftDialog::OnShowCoins() {
    OpenShop(ShopPanel::COINS);
}

}  // namespace vq
