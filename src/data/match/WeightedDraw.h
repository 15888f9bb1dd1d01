#pragma once

#include <optional>
#include <span>

namespace vq {

/// The index on which `roll` (0 to 1) falls when the weights are laid end to end. None when it falls past the last,
/// as it does when it is exactly 1 or all weights are 0.
std::optional<int> PickWeighted(std::span<const int> weights, float roll);

/// A random index, in proportion to the weights; the last when the draw falls past them.
int DrawWeighted(std::span<const int> weights);

}  // namespace vq
