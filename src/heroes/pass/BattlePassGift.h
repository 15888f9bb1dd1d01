#pragma once

#include "shell/common/Reward.h"

namespace vq {

enum class EBattlePassGift { COIN, GEM, COMMON_KEY, EPIC_KEY, COMMON_CHEST, EPIC_CHEST, TICKET, STONE, FRAGMENT };

/// One reward of the battle pass.
struct BattlePassGift {
    static constexpr const char* kSource = "BattlePass";

    static void describe(Schema<BattlePassGift>& schema);

    /// Owes the gift, in the step of the claim: currencies fly from `point`; chests, stones and fragments open their
    /// own dialog.
    void Give(Vec2 point) const;

    EBattlePassGift gift = EBattlePassGift::COIN;
    int value = 1;
    int step = -1;  ///< The kind of a stone; below 0, a common one is drawn.
};

struct BattlePassGiftNode {
    static void describe(Schema<BattlePassGiftNode>& schema);

    const BattlePassGift& On(bool isPass) const { return isPass ? passGift : freeGift; }

    BattlePassGift passGift;
    BattlePassGift freeGift;
};

}  // namespace vq
