// Every reward that content names must reach something that the player holds. The owed record refuses one that does
// not and keeps it aside, so a slot or a gift that paid it would take the player's video and give nothing.

#include "data/player/OwedRewards.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/pass/BattlePassGift.h"
#include "match/results/RewardConfig.h"
#include "platform/resources/Asset.h"
#include "platform/resources/Content.h"
#include "platform/scene/Blueprint.h"
#include "shop/gifts/PopupDailyGift.h"
#include "shop/store/TabGems.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

using enum CurrencyType;

constexpr const char* kMissionTable = "DataTable/ConfigDailyMission";

/// The hero of gifts that name no hero, and the kind of stones that are drawn as they are given: both exist.
constexpr int kUnwritten = 0;

std::string PlaceOf(const Node& node) {
    return Place(node.file ? *node.file : "?", node.line);
}

/// Reports what one place of content gives that the owed record would refuse, at the line that writes it.
class Gifts {
public:
    Gifts(Findings& findings, std::string_view what) : findings(findings), what(what) {}

    void Credit(const Node& at, CurrencyType kind, int id) const {
        const std::string flaw = CreditFlaw(kind, id);
        if (!flaw.empty()) findings.Add(PlaceOf(at), "{}: {}", what, flaw);
    }

    void Amount(const Node& at, int amount) const {
        if (amount <= 0) findings.Add(PlaceOf(at), "{} gives {}, which owes nothing", what, amount);
    }

    void Give(const Node& at, const Reward& reward) const {
        Credit(at, reward.kind, reward.id);
        Amount(at, reward.amount);
    }

private:
    Findings& findings;
    std::string_view what;
};

bool Describes(const TypeInfo& type, std::string_view field) {
    return std::ranges::find(type.fields, field, &TypeInfo::Field::name) != type.fields.end() ||
           (type.base && Describes(*type.base, field));
}

/// How content sets a field of a component, with all includes and parameters applied; null where it keeps its default.
const Node* FieldOf(const Plan::Part& part, std::string_view name) {
    if (!Describes(*part.type, name)) throw std::logic_error(fmt::format("{} has no field {}", part.type->name, name));
    return part.fields.Find(name);
}

/// A value as the loader reads it, or the default where content leaves it out.
template <class Value>
Value Read(const Node* field, Value value = {}) {
    if (field) ReadValue(*field, ReadContext{}, value);
    return value;
}

/// A field of a record, or else the record, for the place of an error.
const Node& Within(const Node& record, std::string_view name) {
    const Node* field = record.Find(name);
    return field ? *field : record;
}

/// Each item of a list field, read as the loader reads it, with the place where content writes it.
template <class Item, class Visit>
void EachItem(const Plan::Part& part, std::string_view name, const Visit& visit) {
    if (const Node* field = FieldOf(part, name)) {
        for (const Node& item : detail::ItemsOf(*field)) visit(item, Read<Item>(&item));
    }
}

void FreeSpinSlots(const Plan::Part& part, const Gifts& gifts) {
    EachItem<RewardConfig>(part, "configHero", [&](const Node& at, RewardConfig slot) {
        slot.OnHero();  // Draws the amounts of coins and gems, as the popup does.
        gifts.Give(at, {slot.currencyType, slot.amount, slot.idHero});
    });
}

/// A gift of time or of videos names no id: its stones are drawn, and it grows from its amount with the chapter.
void TimedGift(const Plan::Part& part, const Gifts& gifts, std::string_view kindField, std::string_view amountField) {
    const Node* kind = FieldOf(part, kindField);
    const Node* amount = FieldOf(part, amountField);
    gifts.Credit(kind ? *kind : part.fields, Read(kind, ZENIE), kUnwritten);
    gifts.Amount(amount ? *amount : part.fields, Read(amount, 0));
}

void VideoGift(const Plan::Part& part, const Gifts& gifts) {
    TimedGift(part, gifts, "currencyItem", "_Value");
}

void OnlineGift(const Plan::Part& part, const Gifts& gifts) {
    TimedGift(part, gifts, "currencyType", "baseValue");
}

void CalendarDays(const Plan::Part& part, const Gifts& gifts) {
    EachItem<PopupDailyGift::DailyItem>(part, "dailyItems", [&](const Node& at, const PopupDailyGift::DailyItem& day) {
        // A whole hero is handed out by its own dialog, and owes nothing.
        if (day.typeItem != PopupDailyGift::TypeItem::RANDOM_HERO) gifts.Give(at, day.AsReward());
    });
}

void PassRewards(const Plan::Part& part, const Gifts& gifts) {
    EachItem<BattlePassGiftNode>(part, "giftNodes", [&](const Node& at, const BattlePassGiftNode& node) {
        for (const bool isPass : {true, false}) {
            const BattlePassGift& gift = node.On(isPass);
            const Node& written = Within(at, isPass ? "passGift" : "freeGift");
            using Kind = EBattlePassGift;
            if (gift.gift == Kind::COMMON_CHEST || gift.gift == Kind::EPIC_CHEST) continue;  // Their cards are drawn.
            // A kind below 0 is drawn as the stones are given.
            if (gift.gift == Kind::STONE && gift.step >= 0) gifts.Credit(written, STONE, gift.step);
            gifts.Amount(written, gift.value);
        }
    });
}

/// A pack leaves out the amounts of nothing, so only the kinds of its stones can be wrong. Its heroes are unlocked.
void ComboPackStones(const Plan::Part& part, const Gifts& gifts) {
    EachItem<int>(part, "id_scroll", [&](const Node& at, int kind) { gifts.Credit(at, STONE, kind); });
}

void CoinPacks(const Plan::Part& part, const Gifts& gifts) {
    EachItem<int>(part, "coinsPack", [&](const Node& at, int coins) { gifts.Amount(at, coins); });
}

void GemPacks(const Plan::Part& part, const Gifts& gifts) {
    EachItem<GemPack>(part, "pack", [&](const Node& at, const GemPack& pack) {
        gifts.Amount(Within(at, "normal"), pack.normal.gems);
        gifts.Amount(Within(at, "doubled"), pack.doubled.gems);
    });
}

/// A component whose fields name what the player is given.
struct RewardPlace {
    std::string_view component;
    std::string_view what;  ///< For the errors.
    void (*check)(const Plan::Part& part, const Gifts& gifts);
};

constexpr RewardPlace kRewardPlaces[]{
    {"PopupFreeSpin", "a free-spin slot", FreeSpinSlots},
    {"FreeGiftItem", "a video gift", VideoGift},
    {"ItemOnlineReward", "an online gift", OnlineGift},
    {"PopupDailyGift", "a calendar day", CalendarDays},
    {"BattlePassView", "a battle-pass reward", PassRewards},
    {"PopupPackCombo", "a combo pack", ComboPackStones},
    {"TabCoins", "a coin pack", CoinPacks},
    {"TabGems", "a gem pack", GemPacks},
};

void CheckRewardsOf(const std::string& path, Findings& findings) {
    const Blueprint* blueprint = nullptr;
    try {
        // A fragment is checked where it is included.
        if (Blueprint::IsFragment(path)) return;
        blueprint = &Blueprint::Load(path);
    } catch (const ContentError&) {
        return;  // TemplatesAndScenesBuild reports it.
    }
    for (const Plan& plan : blueprint->plans) {
        for (const Plan::Part& part : plan.parts) {
            for (const RewardPlace& place : kRewardPlaces) {
                if (part.type->IsA(place.component)) place.check(part, Gifts(findings, place.what));
            }
        }
    }
}

/// Each row of a table as its loader read it, with the place of its text.
template <class Row, class Visit>
void EachRow(std::string_view table, std::string_view list, const std::vector<Row>& rows, const Visit& visit) {
    const Node* written = LoadAssetNode(table).Find(list);
    if (!written) return;
    const std::vector<Node> items = detail::ItemsOf(*written);
    for (size_t i = 0; i < std::min(items.size(), rows.size()); ++i) visit(items[i], rows[i]);
}

/// A mission pays its medals, and as many coins or gems besides when its type is one of those.
void CheckMissions(Findings& findings) {
    constexpr CurrencyType kPaid[]{MISSION_MEDAL, GEM, ZENIE};
    const ConfigDailyMission& missions = ConfigDataManager::configDailyMission();
    const Gifts reward(findings, "a mission");
    EachRow(kMissionTable, "records", missions.records, [&](const Node& at, const ConfigDailyMissionRecord& row) {
        if (std::ranges::find(kPaid, row.reward_type) == std::end(kPaid)) {
            findings.Add(PlaceOf(Within(at, "reward_type")), "a mission pays medals, coins or gems, not {}",
                         EnumName(row.reward_type));
        }
        reward.Amount(Within(at, "reward"), row.reward);
    });
    const Gifts chest(findings, "a mission chest");
    EachRow(kMissionTable, "dailyTaskRewards", missions.dailyTaskRewards, [&](const Node& at, const GiftItem& gift) {
        const bool isStone = gift.itemType == STONE;
        if (!isStone && gift.itemType != GEM && gift.itemType != ZENIE) {
            findings.Add(PlaceOf(Within(at, "itemType")), "a mission chest holds stones, gems or coins");
        }
        // A kind below 0 is drawn as the chest opens.
        if (isStone && gift.itemLevel >= 0) chest.Credit(Within(at, "itemLevel"), STONE, gift.itemLevel);
        chest.Amount(Within(at, "value"), gift.value);
    });
}

}  // namespace

CONTENT_RULE(EveryRewardCanBeCredited) {
    for (const std::string& file : Shared<Content>().List("", ".xml")) {
        if (file == "ui/styles.xml") continue;
        findings.Try(file, [&] { CheckRewardsOf(file.substr(0, file.rfind('.')), findings); });
    }
    findings.Try(fmt::format("{}.json", kMissionTable), [&] { CheckMissions(findings); });
}

}  // namespace vq
