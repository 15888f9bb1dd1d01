#pragma once

#include <limits>
#include <vector>

namespace vq {

/// Paces a run of lighter hits and the final one that follows them.
class MultiHit {
public:
    enum class Beat { Rest, Lighter, Final };

    void Restart(int lighterHits);
    /// What a contact deals in this step.
    Beat NextBeat();

    float hitTimer = 0.15f;  ///< The least gap between two lighter hits.
    bool useHitTimerCustom = false;
    std::vector<float> hitTimerCustom;  ///< The gap before each lighter hit.
    bool finalHitWaits = false;         ///< The final hit keeps the gap too, and does not follow at once.
    int hitTime = 0;                    ///< Lighter hits so far.

private:
    static constexpr double kNever = std::numeric_limits<double>::lowest();

    int planned = 0;
    double lastHitTime = kNever;
};

}  // namespace vq
