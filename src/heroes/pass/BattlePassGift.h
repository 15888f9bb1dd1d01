#pragma once

#include <functional>

#include "shell/common/Reward.h"

namespace vq {

enum class EBattlePassGift { COIN, GEM, COMMON_KEY, EPIC_KEY, COMMON_CHEST, EPIC_CHEST, TICKET, STONE, FRAGMENT };

/// One reward of the battle pass.
struct BattlePassGift {
    static constexpr const char* kSource = "BattlePass";

    static void describe(Schema<BattlePassGift>& schema);

    /// Shows a gift that is owed already: currencies fly from the point; chests, stones and fragments open their own
    /// dialog.
    using Show = std::function<void(Vec2 point)>;

    /// Owes the gift, in the step of the claim and before anything shows it, and answers what shows it.
    Show Owe() const;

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
