#include "data/match/BoosterFlag.h"

#include "platform/storage/Preferences.h"

namespace vq {

BoosterFlag::operator bool() const {
    return Prefs().GetInt(key) != 0;
}

BoosterFlag& BoosterFlag::operator=(bool isArmed) {
    // A used booster leaves no trace.
    isArmed ? Prefs().SetInt(key, 1) : Prefs().DeleteKey(key);
    return *this;
}

}  // namespace vq
