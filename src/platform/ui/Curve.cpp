/*
 * Parses a curve from text and samples it. FromText splits the keys, has ParseKey read each one
 * and insists on rising or equal times, because After finds its place by binary search. At and
 * HeldAt both build on After; they need at least one key, which callers can test with the bool
 * conversion.
 */
#include "platform/ui/Curve.h"

#include <fmt/format.h>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Strings.h"

namespace vq {

Curve::Key Curve::ParseKey(std::string_view text) {
    Key key;
    std::vector<float> numbers;
    // Words are told apart by what they parse as, so an ease may stand anywhere in the key. A
    // colour counts as four numbers, which with the time makes the five allowed.
    for (const std::string_view word : Split(text)) {
        if (const auto number = ParseNumber<float>(word)) {
            numbers.push_back(*number);
        } else if (const auto color = Color::Parse(word)) {
            numbers.insert(numbers.end(), {color->r, color->g, color->b, color->a});
        } else if (const auto ease = ParseEnum<Ease>(word)) {
            key.ease = *ease;
        } else {
            throw std::invalid_argument(fmt::format("\"{}\" is not a number, a colour or an ease", word));
        }
    }
    if (numbers.size() < 2 || numbers.size() > 5)
        throw std::invalid_argument(fmt::format("\"{}\" is not a time and a value", text));
    key.time = numbers[0];
    // A single number fills all four places, so "0.25 1" gives an even scale of 1 on both axes;
    // further numbers then replace the places they reach.
    key.value.fill(numbers[1]);
    std::copy(numbers.begin() + 1, numbers.end(), key.value.begin());
    return key;
}

Curve Curve::FromText(std::string_view text) {
    Curve curve;
    for (const std::string_view key : Split(text, ",")) curve.keys.push_back(ParseKey(key));
    // Equal times pass and make a jump: from that time on, the later key counts.
    if (!std::ranges::is_sorted(curve.keys, {}, &Key::time))
        throw std::invalid_argument("the keys' times must not fall");
    return curve;
}

std::vector<Curve::Key>::const_iterator Curve::After(float time) const {
    return std::ranges::upper_bound(keys, time, {}, &Key::time);
}

Curve::Value Curve::HeldAt(float time) const {
    const auto next = After(time);
    return (next == keys.begin() ? next : next - 1)->value;
}

Curve::Value Curve::At(float time) const {
    const auto next = After(time);
    Value value = HeldAt(time);
    if (next == keys.begin() || next == keys.end()) return value;
    // The ease is that of the key being approached. Since After returns the first key strictly
    // later than `time`, the two times differ and the division is sound.
    const float t = Evaluate(next->ease, InverseLerp((next - 1)->time, next->time, time));
    // Unclamped, so that an ease such as OutBack can overshoot the value.
    for (size_t i = 0; i < value.size(); ++i) value[i] = LerpUnclamped(value[i], next->value[i], t);
    return value;
}

}  // namespace vq
