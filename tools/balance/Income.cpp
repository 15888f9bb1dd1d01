/*
 * Credits the running game's player with what days and wins would bring, drawing from the game's
 * own tables and reward code. A day first settles the missions counted since the previous one,
 * then hands out gifts and chests, which count towards the missions settled next time. Wins add
 * prizes, talent slots and stars, and stars in turn open chests. Everything lands in the global
 * player data, so a game must be running before an Income is made.
 */
#include "tools/balance/Income.h"

#include <algorithm>

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/missions/MissionChest.h"
#include "match/battle/BattleRules.h"
#include "match/results/CampaignWin.h"
#include "match/results/RewardParams.h"
#include "match/results/StarTally.h"
#include "match/results/WinPrize.h"
#include "platform/scene/Prefab.h"
#include "shop/gifts/ItemOnlineReward.h"
#include "shop/gifts/PopupDailyGift.h"
#include "shop/lucky/PopupLuckyCard.h"
#include "tools/balance/Assumptions.h"

namespace vq {
namespace {

constexpr int kDaysPerEpicChest = 3;

void Grant(const Reward& reward) {
    reward.Grant(DataManager::kCheat);
}

void Grant(const WinPrize& prize) {
    Grant(Reward::Coins(prize.coins));
    Grant(Reward::Gems(prize.gems));
    Grant(Reward::Fragments(prize.hero, prize.fragments));
}

// The given draw fills the bundle, and each card is then granted by its type; cards of other types
// give nothing.
void Open(void (RewardParams::*draw)()) {
    RewardParams bundle;
    (bundle.*draw)();
    for (const CardData& card : bundle.listData) {
        if (card.itemType == CardData::ItemType::COIN) Grant(Reward::Coins(card.value));
        if (card.itemType == CardData::ItemType::HERO) Grant(Reward::Fragments(card.ID, card.value));
        if (card.itemType == CardData::ItemType::STONE) Grant(Reward::Stones(card.ID, card.value));
    }
}

/// The free chests, and one for each key.
void OpenChests(int day) {
    DataManager& data = DataManager::I();
    // Taking the keys sets them to 0, so none is used twice: 2 keys and the free chest make 3. The
    // free epic chest comes on days 0, 3, 6 and so on.
    const int common = std::exchange(data.saveData.commonkey, 0) + 1;
    const int epic = std::exchange(data.saveData.epickey, 0) + (day % kDaysPerEpicChest == 0);
    for (int i = 0; i < common; ++i) Open(&RewardParams::OnGecCommonData);
    for (int i = 0; i < epic; ++i) Open(&RewardParams::OnGetEpicData);
    data.UpdateDailyMission(TypeMission::CHEST_COMMON, common);
    data.UpdateDailyMission(TypeMission::CHEST_EPIC, epic);
}

void ClaimMissions() {
    const ConfigDailyMission& table = ConfigDataManager::configDailyMission();
    int medals = 0;
    for (const ConfigDailyMissionRecord& mission : table.records) {
        if (DataManager::I().GetDailyMission(mission.idMission).number < mission.target) continue;
        medals += mission.reward;
        if (mission.reward_type != CurrencyType::MISSION_MEDAL) Grant({mission.reward_type, mission.reward});
    }
    // Only full sets of medals open a chest, and there are no more chests than the table lists.
    const auto chests = std::min(table.dailyTaskRewards.size(), std::size_t(medals / MissionChest::kMedalsPerChest));
    for (std::size_t chest = 0; chest < chests; ++chest) Grant(Reward::From(table.dailyTaskRewards[chest]));
    // Starts all counts afresh, so that no mission is paid again on the next day.
    DataManager::I().saveData.dailyTask.clear();
}

}  // namespace

// The dialog is created inactive, only to read the gift amounts from its children.
Income::Income() : gifts(&InstantiateInactive(Prefab{"ui/dialogs/OnlineAndFreeDialog"})) {
    Grant(WinPrize::OfTutorial());
    EarnStars(kStarsPerLevel);
}

void Income::BeginDay(int day) {
    // Must come before today's login is counted, or that login would be paid and cleared together
    // with yesterday's missions.
    ClaimMissions();
    DataManager::I().UpdateDailyMission(TypeMission::LOGIN, 1);
    TakeCalendarGift(day);
    TakeOnlineGifts();
    OpenChests(day);
}

void Income::TakeCalendarGift(int day) {
    const auto& days = gifts->FindInChildren<PopupDailyGift>()->Days();
    // The calendar starts over at its end: with 7 entries, day 8 takes entry 1.
    const PopupDailyGift::DailyItem& item = days.at(day % days.size());
    if (item.typeItem != PopupDailyGift::TypeItem::RANDOM_HERO) return Grant(item.AsReward());
    // This entry has no amount to grant; it unlocks a hero that the game draws.
    ConfigDataManager::Hero(GameManager::I().RandomHeroUnlock()).setUnlocked();
}

void Income::TakeOnlineGifts() {
    const auto slots = gifts->FindAllInChildren<ItemOnlineReward>();
    for (int i = 0; i < assume::kOnlineGiftsADay; ++i) {
        // A copy, because a stone gift gets its kind of stone only now, by a draw. A dialog with
        // fewer slots than gifts a day makes `at` throw.
        Reward gift = slots.at(i)->Gift();
        if (gift.kind == CurrencyType::STONE) gift.id = GameManager::I().RandomStoneCommon();
        Grant(gift);
    }
    DataManager::I().UpdateDailyMission(TypeMission::ONLINE_GIFT, assume::kOnlineGiftsADay);
}

void Income::Win(int totalLevel) {
    // The total number counts from 0 over all chapters, and so do the map and the level within it.
    const CampaignPlace place{totalLevel / kLevelsPerChapter, totalLevel % kLevelsPerChapter};
    DataManager& data = DataManager::I();
    CampaignSelection::LevelSelected() = place.level;

    Grant(WinPrize::Of(place, true, 1));
    // Of the cards drawn after a boss, the player gets just the first.
    if (GameManager::I().isLevelBoss(place.level)) Grant(PopupLuckyCard::DrawPrizes().front());
    if (EarnsTalentSlot(place.level, place.map)) data.AddSlotTalentUpgrade();
    data.UpdateDailyMission(TypeMission::STORY_MODE_NORMAL, 1);
    ReachLevel(place.Next(), 0);
    // Even levels earn all the stars and odd ones one less: level 0 gets the full count, level 1
    // misses the last.
    EarnStars(kStarsPerLevel - (totalLevel % assume::kWinsPerThirdStar != 0));
}

void Income::EarnStars(int count) {
    StarTally bar{stars};
    // Passes the missed stars to the bar as well, as false. When Take answers true, a chest is
    // due.
    for (int star = 0; star < kStarsPerLevel; ++star) {
        if (bar.Take(star < count)) Open(&RewardParams::OnGetEpicData2);
    }
    // The bar worked on a copy, so its progress is kept here for the next win.
    stars = bar.stars;
}

}  // namespace vq
