#include "menus/main/MenuRules.h"

#include "data/match/GameManager.h"
#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "match/results/CampaignWin.h"
#include "match/results/RewardParams.h"
#include "shop/gifts/GiftRules.h"

namespace vq {

namespace {

constexpr int kComboPacks = 11;

template <class Test>
bool AnyBelow(int count, Test test) {
    for (int index = 0; index < count; ++index) {
        if (test(index)) return true;
    }
    return false;
}

}  // namespace

bool IsChestWaiting() {
    const DataManager& data = DataManager::I();
    return !CurrentUser::main()._CommonChestSchedule.IsCounDown() || data.commonkey() > 0 || data.epickey() > 0;
}

bool IsGiftWaiting() {
    return IsOnlineGiftWaiting() || AreVideoGiftsWaiting();
}

bool IsFreeSpinWaiting() {
    return !CurrentUser::main()._FreeSpinVideoSchedule.IsCounDown();
}

bool IsPassRewardWaiting() {
    const DataManager& data = DataManager::I();
    return AnyBelow(kBattlePassNodes, [&](int node) {
        const bool isPremiumLeft = data.IsBuyBattlePass() && !data.isClaimedBattlePass(node);
        return data.CanClaimBattlePass(node) && (!data.isClaimedBattleFree(node) || isPremiumLeft);
    });
}

bool IsComboPackOnSale(int pack) {
    return Prefs().GetInt(GameManager::ComboPackKey(pack)) == 0;
}

bool IsAnyComboPackOnSale() {
    return AnyBelow(kComboPacks, IsComboPackOnSale);
}

void CheckWinCache() {
    DataManager& data = DataManager::I();
    const WinCache win = data.GetCacheLevelWin();
    if (!win.isWin) return;

    // By the rules of the win's own step, which only add stars not stored yet and only move targets forward: a win
    // that its step applied is only marked cleared, and one that it did not (a lucky pick cut short, or a record of
    // an older build) gets all of it. Nothing here shows the bundles, so they are paid at once.
    const CampaignPlace won{win.map, win.level};
    ReachLevel(NextPlace(won, win.dif), win.dif);
    for (const std::shared_ptr<DealtCards>& bundle : PutStarsOnBar(won, win.dif, win.isStars).bundles) {
        for (const Owed& card : bundle->Cards()) card.PayOff();
    }
    data.SetCompletedLevel(win.level, win.dif, win.map);
    data.ClearCacheLevelWin();
}

}  // namespace vq
