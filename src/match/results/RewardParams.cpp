/*
 * Turns bundle recipes into drawn cards, then into owed ones. A builder replaces listData with one
 * coin card, the hero cards and one stone card, in that order. Nothing is owed until Deal takes
 * the list and passes each card through DealOneMore.
 */
#include "match/results/RewardParams.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace vq {

namespace {

/// A random amount between two ends, both included, and a fixed extra.
struct Amount {
    int least = 0;
    int most = 0;
    int extra = 0;

    int Draw() const { return Random().Range(least, most + 1) + extra; }
};

struct Bundle {
    Amount coins;
    int heroCards = 0;
    Amount fragments;
    int stones = 0;
    int (GameManager::*drawStone)() const = nullptr;
};

constexpr Bundle kCommonChest{{1000, 2999}, 1, {3, 5}, 1, &GameManager::RandomStoneCommon};
constexpr Bundle kEpicChest{{5000, 14999}, 3, {5, 9}, 2, &GameManager::RandomStoneEpic};

Bundle StarBundle(int chapter) {
    // With chapter 2 the extras are 4000 coins and 4 fragments, so coins fall in 6000 to 8999 and
    // each hero card holds 7 to 9.
    return {{2000, 4999, 2000 * chapter}, 3, {3, 5, 2 * chapter}, 2, &GameManager::RandomStoneCommon};
}

std::vector<CardData> DrawCards(const Bundle& bundle, int times = 1) {
    std::vector<CardData> cards;
    // `times` multiplies one draw and adds no cards: ten epic chests still give three hero cards,
    // each of 50 to 90 fragments in steps of ten.
    cards.emplace_back().OnSetCoinValue(bundle.coins.Draw() * times);
    for (int i = 0; i < bundle.heroCards; ++i) cards.emplace_back(bundle.fragments.Draw() * times);
    cards.emplace_back().OnSetStone((GameManager::I().*bundle.drawStone)(), bundle.stones * times);
    return cards;
}

}  // namespace

void RewardParams::OnGecCommonData() {
    listData = DrawCards(kCommonChest);
}

void RewardParams::OnGetEpicData() {
    listData = DrawCards(kEpicChest);
}

void RewardParams::OnGetEpicDatax10() {
    listData = DrawCards(kEpicChest, 10);
}

void RewardParams::OnGetEpicData2() {
    listData = DrawCards(StarBundle(DataManager::I().MapCurrent()));
}

std::shared_ptr<DealtCards> RewardParams::Deal(std::optional<ChestLook> chest) {
    std::shared_ptr<DealtCards> dealt(new DealtCards(std::move(chest)));
    // Emptying listData here means that a second Deal owes nothing twice.
    for (const CardData& card : std::exchange(listData, {})) dealt->DealOneMore(card.Content());
    return dealt;
}

const Owed& DealtCards::DealOneMore(const Reward& card) {
    return cards.emplace_back(card.Owe(kCardSource));
}

}  // namespace vq
