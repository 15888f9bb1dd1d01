#pragma once

#include <string>

namespace vq {

/// A booster bought for the next fight. It lives in the preference store from the step of its purchase, so that
/// neither a kill nor a quit loses it before the fight that uses it, which clears it.
class BoosterFlag {
public:
    explicit BoosterFlag(std::string key) : key(std::move(key)) {}
    // A copy would read the store later than the reader meant to.
    BoosterFlag(const BoosterFlag&) = delete;
    /// Takes the other's value: `BoostHp = BoostPower = true` arms both.
    BoosterFlag& operator=(const BoosterFlag& other) { return *this = static_cast<bool>(other); }

    operator bool() const;  // NOLINT(google-explicit-constructor): read as the flag it stands for.
    BoosterFlag& operator=(bool isArmed);

private:
    std::string key;
};

}  // namespace vq
