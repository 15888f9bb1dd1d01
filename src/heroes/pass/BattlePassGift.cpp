/*
 * Turns a battle pass gift into a debt and a callable that presents it. Random draws and debts are
 * settled while Owe runs, so the callable only shows a result already fixed.
 */
#include "heroes/pass/BattlePassGift.h"

#include "data/match/GameManager.h"
#include "match/results/RewardParams.h"
#include "platform/scene/Schema.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/rewards/RewardDialogParams.h"

namespace vq {
namespace {

BattlePassGift::Show OpenChest(void (RewardParams::*draw)()) {
    RewardParams cards;
    std::invoke(draw, cards);
    // Deal runs in the capture, at the time of the claim; the dialog later receives the cards
    // already dealt.
    return [dealt = cards.Deal()](Vec2) { DialogManager::Show(DialogIndex::PopupShowReward, dealt); };
}

BattlePassGift::Show OpenRewardDialog(const RewardDialogParams& prize) {
    return [goods = prize.reward.Owe(prize.location), isX2 = prize.isX2](Vec2) { ShowReward(goods, isX2); };
}

}  // namespace

void BattlePassGift::describe(Schema<BattlePassGift>& schema) {
    VQ_FIELDS(gift, value, step);
}

void BattlePassGiftNode::describe(Schema<BattlePassGiftNode>& schema) {
    VQ_FIELDS(passGift, freeGift);
}

BattlePassGift::Show BattlePassGift::Owe() const {
    const auto fly = [this](CurrencyType kind) -> Show {
        // The returned callable holds the goods and not the gift itself, so it does not depend on
        // the gift's lifetime.
        return [goods = Reward{kind, value}.Owe(kSource)](Vec2 point) { goods.PayOffFrom(point); };
    };
    const GameManager& game = GameManager::I();
    using enum EBattlePassGift;
    switch (gift) {
        case COIN: return fly(CurrencyType::ZENIE);
        case GEM: return fly(CurrencyType::GEM);
        case TICKET: return fly(CurrencyType::TICKET_SPIN);
        case COMMON_KEY: return fly(CurrencyType::KEY_COMMON);
        case EPIC_KEY: return fly(CurrencyType::KEY_EPIC);
        case COMMON_CHEST: return OpenChest(&RewardParams::OnGecCommonData);
        case EPIC_CHEST: return OpenChest(&RewardParams::OnGetEpicData);
        case STONE:
            // A step of 3 gives stone 3, while the default of -1 draws a common stone here, once.
            return OpenRewardDialog(StoneDialogParams(step < 0 ? game.RandomStoneCommon() : step, value, kSource));
        case FRAGMENT: return OpenRewardDialog(HeroFragmentDialogParams(game.RandomHero(), value, kSource));
    }
    // For a value outside the enumerators nothing is owed, yet the caller still gets a callable it
    // can invoke.
    return [](Vec2) {};
}

}  // namespace vq
