/*
 * Changes one season record in memory and writes it back whole after each change. Medals raise the
 * season's progress, which decides the nodes that can be claimed, while the two claim arrays
 * remember what was taken on either track. A new day clears the daily part, and once the season's
 * days are used up it starts the next season. LoadBattlePassData has to run first, or a change
 * would overwrite the stored season with a blank one.
 */
#include "data/player/BattlePass.h"

#include "data/Saturating.h"
#include "data/ScreenLink.h"
#include "data/player/StoredRecord.h"
#include "platform/core/Math.h"

namespace vq {

namespace {

void AddUpTo(int& count, int value, int cap) {
    // The sum saturates before the cap is applied, so a huge value ends at the cap instead of
    // wrapping below zero.
    count = std::min(SaturatingAdd(count, value), cap);
}

}  // namespace

void BattlePassData::Reset() {
    const bool unlocked = isUnlock;
    *this = {};
    // The unlock alone is carried over. A bought pass and all claims are gone, and progress
    // restarts at one gift's worth, enough for node 0.
    isUnlock = unlocked;
}

void BattlePass::LoadBattlePassData() {
    battlePassData = ReadRecord<BattlePassData>(battlePassKey).value_or(BattlePassData{});
}

void BattlePass::SaveBattlePassData() {
    WriteRecord(battlePassKey, battlePassData);
}

void BattlePass::UnlockBattlePass() {
    battlePassData.isUnlock = true;
    SaveBattlePassData();
}

void BattlePass::OnBuyBattlePass() {
    battlePassData.isBuyPass = true;
    SaveBattlePassData();
}

void BattlePass::AddBattlePassProgress(int value) {
    AddUpTo(battlePassData.progress, value, GameConfig::BATTLE_PASS_PROGRESS_MAX);
    SaveBattlePassData();
}

void BattlePass::AddBattlePassProgress() {
    if (!battlePassData.isUnlock) return;
    AddBattlePassProgress(1);
    SendToCurrentScreen("CheckBattlePass");
}

void BattlePass::AddBattlePassDailyProgress(int value) {
    if (value <= 0) return;
    AddUpTo(battlePassData.dailyProgress, value, GameConfig::BATTLE_PASS_DAILY_PROGRESS_MAX);
    // The season gets the full value even when today's count has hit its cap. This call also
    // saves, so the daily count needs no save of its own.
    AddBattlePassProgress(value);
}

bool BattlePass::CanClaimBattlePass(int id) const {
    // Nodes count from 0, so node 2 needs three gifts' worth of medals. Whether the node was
    // claimed or the pass bought is for the caller to check.
    return battlePassData.progress >= (id + 1) * GameConfig::BATTLE_PASS_PROGRESS_GIFT;
}

bool BattlePass::isClaimedBattlePass(int id) const {
    // A node outside the track reads as unclaimed, whereas claiming one throws.
    return InRange(id, battlePassData.isPassClaims) && battlePassData.isPassClaims[id];
}

bool BattlePass::isClaimedBattleFree(int id) const {
    return InRange(id, battlePassData.isFreeClaims) && battlePassData.isFreeClaims[id];
}

void BattlePass::ClaimBattlePass(int id) {
    battlePassData.isPassClaims.at(id) = true;
    SaveBattlePassData();
}

void BattlePass::ClaimBattleFree(int id) {
    battlePassData.isFreeClaims.at(id) = true;
    SaveBattlePassData();
}

bool BattlePass::IsFirstViewBattlePass() {
    if (!battlePassData.isFirstView) return false;
    battlePassData.isFirstView = false;
    SaveBattlePassData();
    return true;
}

void BattlePass::OnNewDayBattlePass() {
    if (battlePassData.day < GameConfig::BATTLE_PASS_TOTAL_DAYS) {
        // Season progress and claims survive the change of day. The day runs from 0 up to the
        // total, and the next new day after that resets it to 0.
        ++battlePassData.day;
        battlePassData.tasksInDay.clear();
        battlePassData.dailyProgress = 0;
        battlePassData.isFirstView = true;
    } else {
        battlePassData.Reset();
    }
    SaveBattlePassData();
}

}  // namespace vq
