/*
 * Setup fills the cards from goods that are already owed and keeps a copy in landing, which
 * OnGetReward empties as it pays the entries off. Two paths lead there, the delay that Setup
 * starts and WalkOut, and whichever comes first does the work.
 */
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
    // The pack before this one may still be waiting; what it held has been paid.
    CancelDelayedCalls();
    // Cleared before the check, so that a show without a pack leaves nothing of the last one to
    // pay.
    landing.clear();
    const auto pack = ParamsAs<OwedPackParams>(params);
    if (!pack) return DialogManager::Hide();

    Hold(pack->goods);
    landing = pack->goods;
    std::vector<Reward> entries;
    for (const Owed& entry : landing) entries.push_back(entry.Content());
    RewardCard::ShowAll(slots, entries);
    // Three entries take rowScales[3]; with four scales, six entries take rowScales[3] too.
    const float scale = rowScales[std::min(entries.size(), rowScales.size() - 1)];
    row->scale = {scale, scale};
    BaseDialog::Setup(params);
    After(kCreditDelay, [this] { OnGetReward(); });
}

void BuyPackDialog::WalkOut() {
    BaseDialog::WalkOut();
    OnGetReward();
}

void BuyPackDialog::OnGetReward() {
    // Emptied before the first payment, so that the later of the two calls finds nothing.
    const std::vector<Owed> entries = std::exchange(landing, {});
    for (int i = 0; i < Count(entries); ++i) {
        // An entry without a card of its own flies from the row's position.
        entries[i].PayOffFrom((InRange(i, slots) ? slots[i]->object() : *row).Position());
    }
}

}  // namespace vq
