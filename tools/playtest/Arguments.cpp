/*
 * Takes a playtest command apart from the left. Number and Seconds build on Word, which uses
 * NextWord and Take; rest is trimmed after each step, so it either starts with a word or is empty.
 * Both members are views, so the texts behind them must outlive the object.
 */
#include "tools/playtest/Arguments.h"

#include "platform/core/Strings.h"

namespace vq {

Arguments::Arguments(std::string_view text, std::string_view usage) : rest(Trim(text)), usage(usage) {}

std::string_view Arguments::NextWord() const {
    return rest.substr(0, rest.find_first_of(kWhitespace));
}

std::string Arguments::Word() {
    if (Empty()) Reject("an argument is missing");
    const std::string_view word = NextWord();
    Take(word);
    return std::string(word);
}

float Arguments::Number() {
    const std::string word = Word();
    const auto number = ParseNumber<float>(word.starts_with('+') ? word.substr(1) : word);
    // Infinity and NaN are refused too, even if they parse as floats.
    if (!number || !std::isfinite(*number)) Reject(fmt::format("\"{}\" is not a number", word));
    return *number;
}

float Arguments::Seconds() {
    const float seconds = Number();
    if (seconds < 0) Reject("a time cannot be negative");
    return seconds;
}

std::string Arguments::Rest() {
    if (Empty()) Reject("an argument is missing");
    return std::string(std::exchange(rest, {}));
}

bool Arguments::Take(std::string_view word) {
    // Whole words are compared: asking for "with" does not take the start of "within".
    if (NextWord() != word) return false;
    rest = Trim(rest.substr(word.size()));
    return true;
}

float Arguments::TakeTimeLimit(float fallback) {
    constexpr std::string_view kWithin = " within ";
    // The last "within" counts, and only if a number follows: "door opens within 5" gives 5 and
    // leaves "door opens". Otherwise the text stays and the fallback is returned. Call this before
    // Rest, which takes everything.
    const size_t at = rest.rfind(kWithin);
    const auto limit = at == rest.npos ? std::nullopt : ParseNumber<float>(Trim(rest.substr(at + kWithin.size())));
    if (limit) rest = Trim(rest.substr(0, at));
    return limit.value_or(fallback);
}

void Arguments::End() const {
    if (!Empty()) Reject(fmt::format("\"{}\" is too much", rest));
}

void Arguments::Reject(std::string_view why) const {
    FailCommand("{}; usage: {}", why, usage);
}

}  // namespace vq
