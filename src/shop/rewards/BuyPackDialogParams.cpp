/*
 * Turns a pack's number or amounts into an ordered list of rewards, from the two tables here or
 * from the caller's values. Building a list gives nothing; Owe turns it into owed goods, and
 * ShowPack opens the dialog on those. The order of a list is the order of the cards, and Owe keeps
 * it.
 */
#include "shop/rewards/BuyPackDialogParams.h"

#include "shell/dialogs/DialogManager.h"

namespace vq {
namespace {

using enum CurrencyType;

struct ChapterPack {
    int epicKeys;
    int stoneKind;
    int stones;
    int gems;
    int revivals;
};

// The row is the chapter, counted from 0: chapter 3 gives 20 epic keys, 80 stones of kind 3, 5000
// gems and 10 revivals.
constexpr ChapterPack kChapterPacks[]{
    {2, 0, 20, 500, 5},      {5, 1, 50, 1000, 10},   {5, 2, 50, 1500, 10},   {20, 3, 80, 5000, 10},
    {50, 4, 100, 20000, 50}, {50, 5, 50, 20000, 50}, {50, 6, 25, 20000, 50},
};

struct SupplyPack {
    int gems;
    int coins;
};

// The row is the number of packs taken before: after two, the next gives 6500 gems and 195000
// coins. A row added here needs kSupplyPacks in Purchases.h raised as well, since the title's
// number is clamped to that count.
constexpr SupplyPack kSupplyPacks[]{{1350, 40000}, {3000, 90000}, {6500, 195000}, {17500, 525000}};

// An index outside the table, negative ones included, takes the last row: with seven rows, both -1
// and 7 give row 6.
template <class Row, int Rows>
const Row& RowOrLast(const Row (&table)[Rows], int index) {
    return table[index >= 0 && index < Rows ? index : Rows - 1];
}

// Keeps the order of what remains. 500 gems with 0 coins becomes a single entry, so no card shows
// an empty amount.
std::vector<Reward> WithoutEmpty(std::vector<Reward> entries) {
    std::erase_if(entries, [](const Reward& entry) { return entry.amount <= 0; });
    return entries;
}

}  // namespace

BuyPackDialogParams BuyPackDialogParams::OnGetPackKey(std::string location, int chapter) {
    const ChapterPack& pack = RowOrLast(kChapterPacks, chapter);
    return {std::move(location),
            {{KEY_EPIC, pack.epicKeys},
             Reward::Stones(pack.stoneKind, pack.stones),
             Reward::Gems(pack.gems),
             {FREE_REVIVAL, pack.revivals}}};
}

BuyPackDialogParams BuyPackDialogParams::OnGetPackGem(std::string location, int idPack) {
    const SupplyPack& pack = RowOrLast(kSupplyPacks, idPack);
    return OnGetValue(std::move(location), pack.gems, pack.coins);
}

BuyPackDialogParams BuyPackDialogParams::OnGetPackRemoveAds(std::string location) {
    return {std::move(location), {Reward::Gems(1000), {ADS, 1}}};
}

BuyPackDialogParams BuyPackDialogParams::OnGetStarterPack(std::string location) {
    return {std::move(location),
            {Reward::Gems(1400), Reward::Coins(80000), Reward::Fragments(0, 30), Reward::Stones(0, 20)}};
}

BuyPackDialogParams BuyPackDialogParams::OnGetPack10(std::string location) {
    return {std::move(location), {{TICKET_SPIN, 10}, Reward::Stones(5, 100), Reward::Gems(8000)}};
}

BuyPackDialogParams BuyPackDialogParams::OnGetValue(std::string location, int gem, int coin) {
    return {std::move(location), WithoutEmpty({Reward::Gems(gem), Reward::Coins(coin)})};
}

BuyPackDialogParams BuyPackDialogParams::OnGetValueScroll(std::string location, const std::vector<int>& ids,
                                                          const std::vector<int>& values) {
    std::vector<Reward> stones;
    // Stops at the shorter list: three ids with two values make two entries.
    for (int i = 0; i < std::min(Count(ids), Count(values)); ++i) stones.push_back(Reward::Stones(ids[i], values[i]));
    return {std::move(location), WithoutEmpty(std::move(stones))};
}

std::vector<Owed> BuyPackDialogParams::Owe() const {
    std::vector<Owed> owed;
    for (const Reward& entry : listData) {
        // The advertisement entry stays in the list, marked instead of owed, so that it still gets
        // its card.
        owed.push_back(entry.kind == CurrencyType::ADS ? entry.Marked() : entry.Owe(location));
    }
    return owed;
}

BaseDialog* ShowPack(std::vector<Owed> goods) {
    return DialogManager::Show(DialogIndex::PopupBuyPacks, std::make_shared<OwedPackParams>(std::move(goods)));
}

}  // namespace vq
