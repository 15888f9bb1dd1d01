#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/tween/Ease.h"

namespace vq {

/// Keys of up to four numbers over time, written "0 0.5, 0.25 1 OutBack": a time, a value, and how to ease into it
/// (linearly unless said). A value is one number, two numbers, or a colour.
class Curve {
public:
    using Value = std::array<float, 4>;

    static Curve FromText(std::string_view text);

    explicit operator bool() const { return !keys.empty(); }
    float Length() const { return keys.empty() ? 0 : keys.back().time; }
    /// Holds the first value before its time and the last after it.
    Value At(float time) const;
    /// The value of the last key that has been reached.
    Value HeldAt(float time) const;

private:
    struct Key {
        float time = 0;
        Value value{};
        Ease ease = Ease::Linear;
    };

    static Key ParseKey(std::string_view text);
    std::vector<Key>::const_iterator After(float time) const;

    std::vector<Key> keys;
};

}  // namespace vq
