/*
 * Hands out the packs and remembers them under keys in the preferences. Each public Take function
 * chooses a key, a mark and the contents, and the local Take then counts, marks, owes and shows.
 * None of them looks at an earlier mark to refuse a pack, so a caller that offers one only once
 * asks the matching Is function first.
 */
#include "shop/store/Purchases.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "shop/rewards/BuyPackDialogParams.h"

namespace vq {
namespace {

std::string ChapterPackKey(int chapter) {
    return "buy_pack_chap" + std::to_string(chapter);
}

// The purchase, its mark and all of its contents are stored in the one step.
void Take(std::string_view key, int mark, const BuyPackDialogParams& pack) {
    CountOffer();
    Prefs().SetInt(key, mark);
    // Owe runs before ShowPack is entered, so the goods are owed by the time the dialog opens.
    ShowPack(pack.Owe());
}

}  // namespace

void CountOffer() {
    DataManager& player = DataManager::I();
    // This total lives in the save record, apart from the marks in the preferences, and so needs
    // its own save.
    ++player.saveData.totalIapPurchased;
    player.SaveGameData();
}

bool IsChapterPackTaken(int chapter) {
    return Prefs().GetInt(ChapterPackKey(chapter)) != 0;
}

void TakeChapterPack(int chapter, std::string location) {
    Take(ChapterPackKey(chapter), 1, BuyPackDialogParams::OnGetPackKey(std::move(location), chapter));
}

int SupplyPacksTaken() {
    return Prefs().GetInt(GameManager::kSupplyPacksBoughtKey);
}

std::string SupplyPackTitle() {
    // With none taken the number is 1; with six taken the clamp gives 3, and the number stays at
    // 4.
    return Format("{0} {1}", Localize("Pack.SupplyPack"), std::clamp(SupplyPacksTaken(), 0, kSupplyPacks - 1) + 1);
}

void TakeSupplyPack(std::string location) {
    const int step = SupplyPacksTaken();
    // The old count picks the contents, and one more is the new mark: with 2 taken, the third row
    // is given and 3 is stored.
    Take(GameManager::kSupplyPacksBoughtKey, step + 1, BuyPackDialogParams::OnGetPackGem(std::move(location), step));
}

bool IsRemoveAdsTaken() {
    return Prefs().GetInt(GameManager::kRemoveAdsBoughtKey) == 1;
}

void TakeRemoveAdsPack(std::string location) {
    Take(GameManager::kRemoveAdsBoughtKey, 1, BuyPackDialogParams::OnGetPackRemoveAds(std::move(location)));
}

}  // namespace vq
