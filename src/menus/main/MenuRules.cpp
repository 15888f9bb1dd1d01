#include "menus/main/MenuRules.h"

#include "data/match/GameManager.h"
#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "match/results/CampaignWin.h"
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

void StoreNewStars(DataManager& data, const WinCache& win) {
    int stars = data.StarReward();
    for (int star = 0; star < kStarsPerLevel; ++star) {
        if (!win.isStars[star] || data.GetStarLevel(win.level, win.dif, win.map, star) > 0) continue;
        data.SetStarLevel(win.level, win.dif, win.map, star);
        ++stars;
    }
    data.SetStarReward(stars);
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

    StoreNewStars(data, win);
    ReachLevel(CampaignPlace{win.map, win.level}.Next(), win.dif);
    data.SetCompletedLevel(win.level, win.dif, win.map);
    data.ClearCacheLevelWin();
}

}  // namespace vq
