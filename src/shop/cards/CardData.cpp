/*
 * Turns a card's type, id and count into a `Reward`, and draws the hero of a new card. Cards start
 * as hero fragments, and the setters change them into something else afterwards.
 */
#include "shop/cards/CardData.h"

#include "data/match/GameManager.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"

namespace vq {

namespace {

int DrawHero() {
    const int hero = GameManager::I().RandomHero();
    // The first draw stores the flag and gives hero 0 in place of the random one; later draws keep
    // the random hero.
    if (Prefs().GetInt(CardData::kFirstCardKey) != 0) return hero;
    Prefs().SetInt(CardData::kFirstCardKey, 1);
    return 0;
}

}  // namespace

Reward CardData::RewardOf(ItemType itemType, int id, int value) {
    switch (itemType) {
        case ItemType::COIN: return Reward::Coins(value);
        case ItemType::GEM: return Reward::Gems(value);
        case ItemType::EPIC_KEY: return {CurrencyType::KEY_EPIC, value};
        case ItemType::COMMON_KEY: return {CurrencyType::KEY_COMMON, value};
        case ItemType::STONE: return Reward::Stones(id, value);
        case ItemType::HERO: break;
    }
    return Reward::Fragments(id, value);
}

CardData::CardData() : ID(DrawHero()), value(Random().Range(2, 4)) {}

CardData::CardData(int value) : ID(DrawHero()), value(value) {}

void CardData::OnSetStone(int kind, int count) {
    ID = kind;
    Become(ItemType::STONE, count);
}

// Leaves `ID` alone: a card drawn as hero 5 and made into 500 coins keeps 5, which `RewardOf`
// ignores for coins.
void CardData::Become(ItemType type, int count) {
    itemType = type;
    value = count;
}

}  // namespace vq
