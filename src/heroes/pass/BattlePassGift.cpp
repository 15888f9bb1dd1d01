#include "heroes/pass/BattlePassGift.h"

#include "data/match/GameManager.h"
#include "match/results/RewardParams.h"
#include "platform/scene/Schema.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/rewards/RewardDialogParams.h"

namespace vq {
namespace {

void OpenChest(void (RewardParams::*draw)()) {
    RewardParams cards;
    std::invoke(draw, cards);
    DialogManager::Show(DialogIndex::PopupShowReward, cards.Deal());
}

}  // namespace

void BattlePassGift::describe(Schema<BattlePassGift>& schema) {
    VQ_FIELDS(gift, value, step);
}

void BattlePassGiftNode::describe(Schema<BattlePassGiftNode>& schema) {
    VQ_FIELDS(passGift, freeGift);
}

void BattlePassGift::Give(Vec2 point) const {
    const auto fly = [&](CurrencyType kind) { Reward{kind, value}.Owe(kSource).PayOffFrom(point); };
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
        case STONE: ShowReward(StoneDialogParams(step < 0 ? game.RandomStoneCommon() : step, value, kSource)); return;
        case FRAGMENT: ShowReward(HeroFragmentDialogParams(game.RandomHero(), value, kSource)); return;
    }
}

}  // namespace vq
