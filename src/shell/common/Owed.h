#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/player/OwedRewards.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "shell/common/Reward.h"

namespace vq {

/// The tag that cards of hero fragments, soul stones, keys and coins are reported under, whoever deals them: the
/// reveal's, as it has always been.
inline constexpr const char* kCardSource = "PopupShowReward";

/// Goods that the step in which the player paid or earned has stored as owed (`OwedRewards`): the reward, the number
/// that pays it off and its source tag. The paying step hands this value on to whatever shows the goods, which pays
/// it off as it lands. Paying it again finds nothing, so a landing, a closing holder, a quit and the next start may
/// each try, and it is credited once. Made by `Reward::Owe`; a default one owes nothing, and so does one that
/// `Reward::Marked` makes.
class Owed {
public:
    Owed() = default;

    const Reward& Content() const { return content; }
    const std::string& Source() const { return source; }
    OwedNumber Number() const { return number; }

    /// What it still owes: 0 once it has been paid off.
    int Owing() const;
    /// On its way to a counter, which pays it as it lands.
    bool IsFlying() const;

    /// Adds a video's bonus, in the step that the video pays. It takes nothing once it has been paid off.
    void OweMore(int more);
    /// Credits what it still owes.
    void PayOff() const;
    /// Credits up to `share` of it, as one piece of a flight, and answers what that credited.
    int PayOff(int share) const;
    /// Coins, gems, spin tickets and energy fly from a canvas point to their counter and pay it off as they land;
    /// the rest is paid at once.
    void PayOffFrom(Vec2 point, Action oneDone = {}, Action allDone = {}) const;

    bool operator==(const Owed&) const = default;

private:
    friend struct Reward;
    Owed(Reward content, OwedNumber number, std::string source)
        : content(content), number(number), source(std::move(source)) {}

    Reward content;
    OwedNumber number = OwedNumber::None;
    std::string source;
};

/// The owed goods that a holder shows: a dialog, a result popup, a wheel, the mission panel. Whatever it still holds
/// when it closes it pays with `PayOff`, which every holder shares.
class OwedHold {
public:
    /// Holds the goods and answers them as held. A holder that adds to them (`Owed::OweMore`), shows them or hands
    /// them on works on these, so that what it shows, what is owed and what its close pays are one value.
    std::shared_ptr<Owed> Hold(const Owed& goods);
    void Hold(const std::vector<Owed>& goods);
    /// Lets the oldest go without paying it, to whatever lands it; empty when nothing is held.
    Owed TakeFirst();
    /// Lets all go without paying them, oldest first, to whatever shows them next.
    std::vector<Owed> TakeAll();
    /// Pays what is held, but for goods on their way to a counter, which pay themselves as they land; then holds
    /// nothing.
    void PayOff();
    bool IsEmpty() const { return held.empty(); }

private:
    std::vector<std::shared_ptr<Owed>> held;
};

}  // namespace vq
