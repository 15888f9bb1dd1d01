#include "shop/rewards/BuyPackDialog.h"

#include "data/player/DataManager.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "shell/Params.h"
#include "shell/common/RewardCard.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/rewards/BuyPackDialogParams.h"

namespace vq {
namespace {

constexpr float kCreditDelay = 0.5f;

}  // namespace

VQ_COMPONENT(BuyPackDialog);

void BuyPackDialog::describe(Schema<BuyPackDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(slots, row, rowScales, btnCollect);
    VQ_HANDLERS(OnCollect);
}

void BuyPackDialog::Setup(std::shared_ptr<DialogParams> params) {
    // The pack before this one may still be waiting.
    CancelDelayedCalls();
    OnGetReward();
    const auto pack = ParamsAs<BuyPackDialogParams>(params);
    if (!pack) return DialogManager::Hide();

    pack->OweNow();
    listData = pack->listData;
    owed = pack->owed;
    location = pack->location;
    RewardCard::ShowAll(slots, listData);
    const float scale = rowScales[std::min(listData.size(), rowScales.size() - 1)];
    row->scale = {scale, scale};
    BaseDialog::Setup(params);
    After(kCreditDelay, [this] { OnGetReward(); });
}

void BuyPackDialog::WalkOut() {
    BaseDialog::WalkOut();
    OnGetReward();
}

void BuyPackDialog::OnGetReward() {
    const std::vector<Reward> entries = std::exchange(listData, {});
    const std::vector<int> tickets = std::exchange(owed, {});
    for (int i = 0; i < std::min(Count(entries), Count(tickets)); ++i) {
        entries[i].PayFrom(tickets[i], (InRange(i, slots) ? slots[i]->object() : *row).Position());
    }
}

void BuyPackDialog::OnQuit() {
    listData.clear();
    for (const int ticket : std::exchange(owed, {})) DataManager::I().PayOff(ticket);
}

}  // namespace vq
