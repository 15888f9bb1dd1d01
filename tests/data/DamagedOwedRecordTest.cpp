// What a start makes of an owed record that was damaged or edited by hand: each of its items is paid once or kept
// in the record's damaged copy, never both and never neither.

#include "data/player/StoredRecord.h"
#include "platform/core/Strings.h"
#include "tests/data/DataTest.h"

namespace vq {
namespace {

using enum CurrencyType;
using testing::HasSubstr;

constexpr const char* kDamagedKey = "owed.rewards.damaged";

enum class Fate { Paid, Kept };

/// One item of a stored text, as it stands there, and what must become of it.
struct Item {
    CurrencyType kind;
    int id;
    int amount;
    Fate fate;
};

struct DamagedRecord {
    std::string name;  ///< Letters, digits and underscores: it names the test.
    std::string text;
    /// In the text's order. No two credit the same holding, so that each one's payment shows by itself.
    std::vector<Item> items;
    std::string earlierCopy = {};  ///< What the damaged copy already held.

    friend void PrintTo(const DamagedRecord& record, std::ostream* out) { *out << record.name; }
};

/// Bought between the start that reads the record and a kill: it must be paid by the start after.
constexpr Item kPurchase{KEY_COMMON, 0, 1, Fate::Paid};

const DamagedRecord kRecords[] = {
    {"TwoItemsUnderOneNumber",
     R"({"lastTicket":2,"items":[{"ticket":1,"kind":0,"id":0,"amount":100,"source":"PopupWin"},)"
     R"({"ticket":1,"kind":6,"id":0,"amount":7,"source":"PopupWin"}]})",
     {{ZENIE, 0, 100, Fate::Paid}, {GEM, 0, 7, Fate::Paid}}},
    {"NumbersOutsideTheCounter",
     R"({"lastTicket":2,"items":[{"ticket":0,"kind":0,"id":0,"amount":100,"source":"PopupWin"},)"
     R"({"ticket":-4,"kind":6,"id":0,"amount":7,"source":"PopupWin"},)"
     R"({"ticket":9,"kind":7,"id":0,"amount":1,"source":"PopupWin"}]})",
     {{ZENIE, 0, 100, Fate::Paid}, {GEM, 0, 7, Fate::Paid}, {KEY_EPIC, 0, 1, Fate::Paid}}},
    {"ACounterAtItsTop",
     R"({"lastTicket":2147483647,"items":[{"ticket":2147483647,"kind":0,"id":0,"amount":100,"source":"PopupWin"}]})",
     {{ZENIE, 0, 100, Fate::Paid}}},
    {"IdsPastTheEndsOfTheirTables",
     R"({"lastTicket":3,"items":[{"ticket":1,"kind":1,"id":14,"amount":3,"source":"PopupShowReward"},)"
     R"({"ticket":2,"kind":9,"id":7,"amount":2,"source":"PopupShowReward"},)"
     R"({"ticket":3,"kind":0,"id":0,"amount":100,"source":"PopupWin"}]})",
     {{FRAGMENT, 14, 3, Fate::Kept}, {STONE, 7, 2, Fate::Kept}, {ZENIE, 0, 100, Fate::Paid}}},
    {"KindsThatNothingHolds",
     R"({"lastTicket":3,"items":[{"ticket":1,"kind":5,"id":0,"amount":1,"source":"PopupShowReward"},)"
     R"({"ticket":2,"kind":2,"id":0,"amount":1,"source":"PopupShowReward"},)"
     R"({"ticket":3,"kind":6,"id":0,"amount":7,"source":"PopupWin"}]})",
     {{NOEL_GIFT, 0, 1, Fate::Kept}, {ADS, 0, 1, Fate::Kept}, {GEM, 0, 7, Fate::Paid}}},
    {"NegativeIdsUnknownKindsAndAmountsOfNothing",
     R"({"lastTicket":6,"items":[{"ticket":1,"kind":1,"id":-1,"amount":3,"source":"PopupShowReward"},)"
     R"({"ticket":2,"kind":9,"id":-1,"amount":2,"source":"PopupShowReward"},)"
     R"({"ticket":3,"kind":99,"id":0,"amount":5,"source":"PopupWin"},)"
     R"({"ticket":4,"kind":6,"id":0,"amount":0,"source":"PopupWin"},)"
     R"({"ticket":5,"kind":7,"id":0,"amount":-5,"source":"PopupWin"},)"
     R"({"ticket":6,"kind":0,"id":0,"amount":100,"source":"PopupWin"}]})",
     {{FRAGMENT, -1, 3, Fate::Kept},
      {STONE, -1, 2, Fate::Kept},
      {static_cast<CurrencyType>(99), 0, 5, Fate::Kept},
      {GEM, 0, 0, Fate::Kept},
      {KEY_EPIC, 0, -5, Fate::Kept},
      {ZENIE, 0, 100, Fate::Paid}}},
    {"AnItemOfTheWrongShape",
     R"({"lastTicket":2,"items":[{"ticket":1,"kind":0,"id":0,"amount":100,"source":"PopupWin"},)"
     R"({"ticket":2,"kind":6,"id":0,"amount":7,"source":7}]})",
     {{ZENIE, 0, 100, Fate::Kept}, {GEM, 0, 7, Fate::Kept}}},
    {"UnpayableItemsAfterAnEarlierCopy",
     R"({"lastTicket":2,"items":[{"ticket":1,"kind":5,"id":0,"amount":1,"source":"PopupShowReward"},)"
     R"({"ticket":2,"kind":0,"id":0,"amount":100,"source":"PopupWin"}]})",
     {{NOEL_GIFT, 0, 1, Fate::Kept}, {ZENIE, 0, 100, Fate::Paid}},
     R"({"lastTicket":4,"items":[{"ticket":4,"kind":6,"id":0,"amou)"},
    {"AnUnreadableRecordAfterAnEarlierCopy",
     R"({"lastTicket":1,"items":[{"ticket":1,"kind":0,"id":0,"amount":100,"sou)",
     {{ZENIE, 0, 100, Fate::Kept}},
     R"({"lastTicket":4,"items":[{"ticket":4,"kind":6,"id":0,"amou)"},
};

class DamagedOwedRecord : public DataTest, public testing::WithParamInterface<DamagedRecord> {
protected:
    /// What the player holds of what the item credits; nothing when no holding of the player's takes it.
    static std::optional<int> Held(const Item& item) {
        switch (item.kind) {
            case ZENIE: return Data().zeni();
            case GEM: return Data().diamond();
            case KEY_EPIC: return Data().epickey();
            case KEY_COMMON: return Data().commonkey();
            case FRAGMENT:
                if (!InRange(item.id, ConfigDataManager::configHeroData().records)) return std::nullopt;
                return Data().GetFragment(item.id);
            case STONE:
                if (item.id < 0 || item.id >= kStoneKinds) return std::nullopt;
                return Data().GetStone(item.id);
            default: return std::nullopt;
        }
    }

    /// Whether the damaged copy keeps the item: in the whole text that it was stored in, or in a record of its own.
    static bool IsKept(const Item& item, std::string_view storedIn, const std::string& copy) {
        for (const std::string_view entry : Split(copy, "\n")) {
            if (entry == storedIn) return true;
            const std::optional<OwedData> aside = DecodeRecord<OwedData>(entry);
            if (aside && std::ranges::any_of(aside->items, [&](const OwedItem& kept) {
                    return std::tuple(kept.kind, kept.id, kept.amount) == std::tuple(item.kind, item.id, item.amount);
                })) {
                return true;
            }
        }
        return false;
    }
};

TEST_P(DamagedOwedRecord, PaysEachItemOnceOrKeepsIt) {
    const DamagedRecord& record = GetParam();
    Prefs().SetString(OwedRewards::owedKey, record.text);
    if (!record.earlierCopy.empty()) Prefs().SetString(kDamagedKey, record.earlierCopy);
    Restart();
    if (std::ranges::any_of(record.items, [](const Item& item) { return item.fate == Fate::Kept; })) {
        EXPECT_THAT(Shared<Log>().recent, testing::Contains(testing::Field(&Log::Line::text, HasSubstr(kDamagedKey))));
    }
    Data().Owe(kPurchase.kind, kPurchase.id, kPurchase.amount, "purchase");
    Restart();

    std::vector<Item> items = record.items;
    items.push_back(kPurchase);
    std::vector<std::optional<int>> before;
    for (const Item& item : items) before.push_back(Held(item));
    Data().PayAllOwed();
    const std::string copy = Prefs().GetString(kDamagedKey);

    for (size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        SCOPED_TRACE(fmt::format("item {}: kind {}, id {}, amount {}", index, static_cast<int>(item.kind), item.id,
                                 item.amount));
        const std::optional<int> after = Held(item);
        const bool paid = after && *after != *before[index] && *after - *before[index] == item.amount;
        const bool isPurchase = index == record.items.size();
        const bool kept = IsKept(item, isPurchase ? "" : record.text, copy);
        EXPECT_NE(paid, kept) << (paid ? "paid and kept" : "lost");
        EXPECT_EQ(paid, item.fate == Fate::Paid);
    }
    if (!record.earlierCopy.empty()) {
        EXPECT_THAT(copy, testing::StartsWith(record.earlierCopy));
    }

    // What was paid or kept is not paid or kept again.
    std::vector<std::optional<int>> paid;
    for (const Item& item : items) paid.push_back(Held(item));
    Restart();
    Data().PayAllOwed();
    for (size_t index = 0; index < items.size(); ++index) EXPECT_EQ(Held(items[index]), paid[index]) << index;
    EXPECT_EQ(Prefs().GetString(kDamagedKey), copy);
}

INSTANTIATE_TEST_SUITE_P(OwedRecords, DamagedOwedRecord, testing::ValuesIn(kRecords),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vq
