#include "shop/cards/CardData.h"

#include "data/match/GameManager.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"

namespace vq {

namespace {

int DrawHero() {
    const int hero = GameManager::I().RandomHero();
    if (Prefs().GetInt(CardData::kFirstCardKey) != 0) return hero;
    Prefs().SetInt(CardData::kFirstCardKey, 1);
    return 0;
}

}  // namespace

CardData::CardData() : ID(DrawHero()), value(Random().Range(2, 4)) {}

CardData::CardData(int value) : ID(DrawHero()), value(value) {}

void CardData::OnSetStone(int kind, int count) {
    ID = kind;
    Become(ItemType::STONE, count);
}

void CardData::Become(ItemType type, int count) {
    itemType = type;
    value = count;
}

}  // namespace vq
