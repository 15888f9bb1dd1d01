#include "shop/rewards/BuyPackDialog.h"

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

    listData = pack->listData;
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
    const std::vector<Reward> owed = std::exchange(listData, {});
    for (int i = 0; i < Count(owed); ++i) {
        owed[i].GrantFrom((InRange(i, slots) ? slots[i]->object() : *row).Position(), location);
    }
}

void BuyPackDialog::OnQuit() {
    for (const Reward& entry : std::exchange(listData, {})) entry.Grant(location);
}

}  // namespace vq
