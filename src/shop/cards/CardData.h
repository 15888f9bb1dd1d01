#pragma once

#include "shell/common/Reward.h"

namespace vq {

/// One card of a bundle.
struct CardData {
    enum class ItemType { COIN, GEM, HERO, EPIC_KEY, COMMON_KEY, STONE };

    /// Not 0 once a card has been drawn: the first one ever is for the first hero.
    static constexpr const char* kFirstCardKey = "firtchest";

    static Reward RewardOf(ItemType itemType, int id, int value);

    /// Two or three fragments of a random hero.
    CardData();
    /// So many fragments of a random hero.
    explicit CardData(int value);
    CardData(int ID, int Value) : ID(ID), value(Value) {}

    void OnSetStone(int kind, int count);
    void OnSetCoinValue(int count) { Become(ItemType::COIN, count); }
    void OnSetGemValue(int count) { Become(ItemType::GEM, count); }
    void OnSetCommonKeyValue(int count) { Become(ItemType::COMMON_KEY, count); }
    void OnSetEpicKeyValue(int count) { Become(ItemType::EPIC_KEY, count); }

    Reward Content() const { return RewardOf(itemType, ID, value); }

    int ID = 0;  ///< The hero, or the kind of stone.
    int value = 0;
    ItemType itemType = ItemType::HERO;

private:
    void Become(ItemType type, int count);
};

}  // namespace vq
