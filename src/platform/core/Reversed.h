#pragma once

#include <iterator>

namespace vq {

/// A container from its last element to its first, for a range-based `for`. Clang 14 cannot compile libstdc++'s views.
template <class Container>
struct Reversed {
    explicit Reversed(Container& container) : container(container) {}

    auto begin() const { return std::rbegin(container); }
    auto end() const { return std::rend(container); }

    Container& container;
};

}  // namespace vq
