#pragma once

#include <algorithm>

namespace vq {

/// The star bar's rule: a win's new stars go on one at a time, and a full bar gives a bundle and starts again at 0.
/// The win's step stores what it makes, and the popup plays the same stars over to show them.
struct StarTally {
    static constexpr int starRequiteKey = 15;  ///< Stars that fill the bar.

    int stars = 0;    ///< On the bar.
    int bundles = 0;  ///< Filled so far.

    /// One of the win's star places, whether or not it earned a new star. A bar left full by an earlier win fills here
    /// too. Answers whether the bar filled, and so went back to 0.
    constexpr bool Take(bool isNew) {
        if (isNew) stars = std::min(stars, starRequiteKey - 1) + 1;
        if (stars < starRequiteKey) return false;
        stars = 0;
        ++bundles;
        return true;
    }
};

}  // namespace vq
