#pragma once

#include <string>

#include "data/Enums.h"
#include "platform/render/Sprite.h"

namespace vq {

struct GiftItem;
class Owed;
template <class T>
class Schema;

/// An amount of anything that the player can be given. `CurrencyType::ADS` stands for the end of advertisements,
/// which is shown but has nothing to credit: its purchase marks it.
struct Reward {
    static constexpr int kStoneKinds = 7;

    static void describe(Schema<Reward>& schema);

    static Reward Coins(int amount) { return {CurrencyType::ZENIE, amount}; }
    static Reward Gems(int amount) { return {CurrencyType::GEM, amount}; }
    static Reward Fragments(int hero, int amount) { return {CurrencyType::FRAGMENT, amount, hero}; }
    static Reward Stones(int stoneKind, int amount) { return {CurrencyType::STONE, amount, stoneKind}; }
    static Reward From(const GiftItem& gift);

    CurrencyType kind = CurrencyType::ZENIE;
    int amount = 0;
    int id = 0;  ///< The hero of fragments; the kind of soul stones, from 0 to 6.

    static Reward Energy(int amount) { return {CurrencyType::ENERGY, amount}; }

    /// Credits it at once, where nothing shows it landing. `source` is the tag that analytics reports it under.
    void Grant(const std::string& source) const;
    /// Stores it as owed, in the step in which the player pays or earns, and answers the value that is handed on to
    /// whatever shows it (Owed.h). What nothing could credit is not owed: it is logged and kept aside.
    Owed Owe(const std::string& source) const;
    /// What a purchase marks by itself, the end of advertisements: shown as owed goods are, and owing nothing.
    Owed Marked() const;

    Reward Times(int factor) const;
    Sprite Icon() const;
    /// A hero's or a stone's own grade; for the rest, the grade whose colour their cards have.
    ERank Grade() const;
    /// In the current language.
    std::string Name() const;
    /// "x30"
    std::string AmountText() const;

    bool operator==(const Reward&) const = default;
};

/// A picture in a grade's palette: `InGrade("ui/card", ERank::D)` is "ui/card:grade2".
Sprite InGrade(std::string_view picture, ERank grade);

}  // namespace vq
