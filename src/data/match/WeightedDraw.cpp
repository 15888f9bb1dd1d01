/*
 * Scales the roll to the sum of the weights, then subtracts weight after weight until the rest
 * fits into one.
 */
#include "data/match/WeightedDraw.h"

#include <numeric>

#include "platform/core/Random.h"

namespace vq {

std::optional<int> PickWeighted(std::span<const int> weights, float roll) {
    float value = roll * float(std::accumulate(weights.begin(), weights.end(), 0));
    for (int i = 0; i < Count(weights); ++i) {
        // For weights 1 and 3 and a roll of 0.5, the value 2 passes the first, becomes 1 and lands
        // on index 1.
        if (value < float(weights[i])) return i;
        value -= float(weights[i]);
    }
    return std::nullopt;
}

int DrawWeighted(std::span<const int> weights) {
    // An empty list gives -1.
    return PickWeighted(weights, Random().Value()).value_or(Count(weights) - 1);
}

}  // namespace vq
