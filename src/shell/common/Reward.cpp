/*
 * Turns a kind, an amount and an id into something that can be credited, owed or drawn. Looks come
 * from a table by kind, except that fragments ask their hero's record and stones derive icon and
 * grade from their id. Grant credits directly, while Owe records a debt and returns the Owed that
 * carries its number.
 */
#include "shell/common/Reward.h"

#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "shell/common/Owed.h"

namespace vq {
namespace {

using enum CurrencyType;

// Stone kinds take consecutive grades upward from this one, so kind 0 is C and the order of ERank
// matters here.
constexpr int kFirstStoneGrade = static_cast<int>(ERank::C);

struct Look {
    CurrencyType kind;
    const char* icon;
    const char* nameKey;
    ERank grade;
};

constexpr Look kLooks[]{
    {ZENIE, "icons/coin", "Heroes.Coin", ERank::B},
    {GEM, "icons/gem", "Heroes.Gem", ERank::A},
    {KEY_COMMON, "icons/key_common", "Other.CommonKey", ERank::B},
    {KEY_EPIC, "icons/key_epic", "Other.EpicKey", ERank::A},
    {TICKET_SPIN, "icons/ticket_spin", "Reward.SpinTicket", ERank::C},
    {MISSION_MEDAL, "icons/medal", "Reward.Medal", ERank::B},
    {FREE_REVIVAL, "icons/hp", "Reward.FreeRevival", ERank::C},
    {ADS, "icons/no_ads", "Reward.NoAds", ERank::S},
    {STONE, "icons/stone_1", "Other.Soul", ERank::C},
    {ENERGY, "icons/energy", "Heroes.KI", ERank::C},
};
constexpr Look kGiftLook{NOEL_GIFT, "icons/gift", "Reward.Gift", ERank::e};

const Look& LookOf(CurrencyType kind) {
    const Look* found = std::ranges::find(kLooks, kind, &Look::kind);
    // A kind without a row gets the gift's look. Fragments have no row either, so callers must
    // handle them before coming here.
    return found == std::end(kLooks) ? kGiftLook : *found;
}

/// A stone that is yet to be drawn looks like the commonest.
int ShownStone(int id) {
    // An id of -1 becomes 0, 4 stays 4, and 9 becomes 6.
    return std::clamp(id, 0, Reward::kStoneKinds - 1);
}

}  // namespace

void Reward::describe(Schema<Reward>& schema) {
    VQ_FIELDS(kind, amount, id);
}

Reward Reward::From(const GiftItem& gift) {
    return {gift.itemType, gift.value, gift.itemLevel};
}

void Reward::Grant(const std::string& source) const {
    // The qualifier is needed: inside the struct, a plain Grant would find this member instead of
    // the free function.
    vq::Grant(kind, id, amount, source);
}

Owed Reward::Owe(const std::string& source) const {
    return {*this, DataManager::I().Owe(kind, id, amount, source), source};
}

Owed Reward::Marked() const {
    return {*this, OwedNumber::None, {}};
}

Reward Reward::Times(int factor) const {
    // Multiplying as double avoids int overflow in the product before ToInt converts it.
    return {kind, ToInt(static_cast<double>(amount) * factor), id};
}

Sprite Reward::Icon() const {
    if (kind == FRAGMENT) return ConfigDataManager::Hero(id).getSprite2(true);
    // Icon files count from 1, so kind 0 is stone_1 and kind 6 is stone_7.
    if (kind == STONE) return {Format("icons/stone_{0}", ShownStone(id) + 1)};
    return {LookOf(kind).icon};
}

ERank Reward::Grade() const {
    if (kind == FRAGMENT) return ConfigDataManager::Hero(id).getRank();
    if (kind == STONE) return static_cast<ERank>(kFirstStoneGrade + ShownStone(id));
    return LookOf(kind).grade;
}

std::string Reward::Name() const {
    if (kind == FRAGMENT) return ConfigDataManager::Hero(id).ShownName();
    const std::string name = Localize(LookOf(kind).nameKey);
    // An undrawn stone, with a negative id, is named without a grade, although its icon and grade
    // are those of kind 0.
    return kind == STONE && id >= 0 ? Format("{0} {1}", name, EnumName(Grade())) : name;
}

std::string Reward::AmountText() const {
    return Format("x{0}", amount);
}

Sprite InGrade(std::string_view picture, ERank grade) {
    return {Format("{0}:grade{1}", picture, static_cast<int>(grade) + 1)};
}

}  // namespace vq
