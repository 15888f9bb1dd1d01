/*
 * Each overload passes a visitor the stored name and a reference to every member it lists, so one
 * list serves both writing and reading. The references are mutable because the reader assigns
 * through them. Nested records need no special handling: the visitor recurses into a member and
 * overload resolution finds its list. The `auto&&` parameter makes these functions templates,
 * which lets several sources include the header.
 */
#pragma once

#include <string>

#include "data/player/BattlePass.h"
#include "data/player/CampaignProgress.h"
#include "data/player/GameSaveData.h"
#include "data/player/OwedRewards.h"
#include "data/player/PendingResult.h"
#include "data/player/Talents.h"
#include "data/player/Tournament.h"

/// The stored form of each record: its members' names, in their order. Saved games depend on both.
namespace vq {

// The keys are shorter than the member names; renaming a member is harmless, but renaming a key
// makes old texts lose that value.
void Members(DailyTaskData& task, auto&& member) {
    member("n", task.number);
    member("ic", task.isClaimed);
}

void Members(GameSaveData& save, auto&& member) {
    member("playedDay_", save.playedDay);
    member("cv", save.codeVersion);
    // One key per kind, from "stone_0" up. If kStoneKinds grows, older texts lack the new keys and
    // those stones keep their default.
    for (int kind = 0; kind < kStoneKinds; ++kind) member("stone_" + std::to_string(kind), save.stones[kind]);
    member("isGetFreeVideoReward", save.isGetFreeVideoReward);
    member("isUnlockAds", save.isUnlockAds);
    member("get_online_reward_counter", save.get_online_reward_counter);
    member("get_online_reward_counter_video", save.get_online_reward_counter_video);
    member("freeRevival", save.freeRevival);
    member("commonkey", save.commonkey);
    member("epickey", save.epickey);
    member("ticket_spin", save.ticket_spin);
    member("zeni", save.zeni);
    member("diamond", save.diamond);
    member("buffgold", save.buffgold);
    member("dayLogin", save.dayLogin);
    member("playedDay", save.playedDay);
    member("ratingCounter", save.ratingCounter);
    member("rewardVideoView", save.rewardVideoView);
    member("doubleDailyTaskReward", save.doubleDailyTaskReward);
    member("refreshDailyTaskReward", save.refreshDailyTaskReward);
    member("dailyDiamondRemain", save.dailyDiamondRemain);
    member("hero1AdsWatched", save.hero1AdsWatched);
    member("hero2AdsWatched", save.hero2AdsWatched);
    member("hero3AdsWatched", save.hero3AdsWatched);
    member("hero4AdsWatched", save.hero4AdsWatched);
    member("totalAdsWatched", save.totalAdsWatched);
    member("totalIapPurchased", save.totalIapPurchased);
    // The missions form a nested object whose keys are the map's integer keys written as text.
    member("dt", save.dailyTask);
    member("lastHeroChoose", save.lastHeroChoose);
    member("lastLogin", save.lastLogin);
    member("lastFreeCasino", save.lastFreeCasino);
    member("starterPackTime", save.starterPackTime);
}

void Members(WinCache& win, auto&& member) {
    member("level", win.level);
    member("map", win.map);
    member("dif", win.dif);
    member("isWin", win.isWin);
    member("isStars", win.isStars);
}

void Members(TournamentNodeData& node, auto&& member) {
    member("CharId", node.CharId);
    member("isWin", node.isWin);
    member("isUser", node.isUser);
}

void Members(TournamentRoundData& round, auto&& member) {
    member("unlock", round.unlock);
    member("nodes", round.nodes);
}

// A bracket nests three lists deep: rounds, their nodes, and each node's members. A text without
// "rounds" keeps the empty rounds of a new bracket.
void Members(TournamentData& bracket, auto&& member) {
    member("playerWin", bracket.playerWin);
    member("roundCurrent", bracket.roundCurrent);
    member("rounds", bracket.rounds);
}

// The outcome and mode are stored as numbers, so the order of their enumerators is part of the
// saved form: Forfeit is 1 and Loss is 2. Reading casts whatever integer it finds, which leaves
// the range check to IsSound.
void Members(PendingResult& pending, auto&& member) {
    member("outcome", pending.outcome);
    member("mode", pending.mode);
    member("dif", pending.dif);
    member("lostBracket", pending.lostBracket);
}

// The talent is stored as its enumerator's number, so reordering ETalent would change what saved
// nodes mean.
void Members(TalentDataNode& node, auto&& member) {
    member("talent", node.talent);
    member("level", node.level);
}

void Members(TalentData& data, auto&& member) {
    member("upgradeCount", data.upgradeCount);
    member("upgradeSlot", data.upgradeSlot);
    member("talents", data.talents);
}

void Members(BattlePassData& pass, auto&& member) {
    member("isUnlock", pass.isUnlock);
    member("isBuyPass", pass.isBuyPass);
    member("day", pass.day);
    member("progress", pass.progress);
    member("dailyProgress", pass.dailyProgress);
    member("tasksInDay", pass.tasksInDay);
    member("isPassClaims", pass.isPassClaims);
    member("isFreeClaims", pass.isFreeClaims);
    member("isFirstView", pass.isFirstView);
}

void Members(OwedItem& item, auto&& member) {
    // Stored under their first names, which records on players' machines still carry.
    member("ticket", item.number);
    member("kind", item.kind);
    member("id", item.id);
    member("amount", item.amount);
    member("source", item.source);
}

// "lastTicket" holds lastNumber; the key has to stay as it is for stored texts to be read.
void Members(OwedData& owed, auto&& member) {
    member("lastTicket", owed.lastNumber);
    member("items", owed.items);
}

}  // namespace vq
