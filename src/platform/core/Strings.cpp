/*
 * Text helpers that work byte by byte and ignore the locale. Trim and Split return views into the
 * caller's text, which must outlive them, while the others return values of their own. Printable
 * uses SequenceLength to decide which bytes above ASCII to keep.
 */
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace vq {

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhitespace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        // When no separator is left, find_first_of gives npos; min turns that into the text's end,
        // so the last piece is still taken.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so replacing "a" with "aa" in "aba" gives
    // "aabaa" and stops.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

namespace {

/// How many bytes the UTF-8 sequence at the start of the text has, or 0 when it is none.
size_t SequenceLength(std::string_view text) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    // 80 to BF only continue a sequence, C0 and C1 could only begin overlong forms, and F5 upwards
    // would pass U+10FFFF. ASCII gives 0 too, so Printable tests for plain characters first.
    const size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || text.size() < length) return 0;
    for (size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms and the halves of UTF-16 pairs.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0)) return 0;
    if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90)) return 0;
    return length;
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool plain = (byte >= 0x20 && byte < 0x7F) || byte == '\n' || byte == '\t';
        const size_t length = plain ? 1 : SequenceLength(text.substr(at));
        if (length == 0) {
            // Only one byte is consumed, so an intact character right after a damaged one is kept.
            printable += fmt::format("\\x{:02X}", byte);
            ++at;
        } else {
            printable.append(text.substr(at, length));
            at += length;
        }
    }
    return printable;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars stops at the first character it cannot use, so "12a" gives nothing, as do an
    // empty text, a leading space and a number out of range.
    if (error != std::errc{} || end != text.end()) return {};
    return value;
}

// The template's body is visible only here, so a type missing from this list would fail to link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<long> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

}  // namespace vq
