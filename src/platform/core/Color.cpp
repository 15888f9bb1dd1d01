/*
 * Reads a colour from text, as hex digits after a # or as a name from a small table. Anything else
 * gives no value.
 */
#include "platform/core/Color.h"

#include <charconv>

#include "platform/core/Strings.h"

namespace vq {
namespace {

// Names must be lower case here, since Parse lowers the text before comparing.
constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
    {"white", 0xffffff}, {"black", 0x000000},  {"ink", 0x1a1030},  {"red", 0xff4a4a},    {"green", 0x6fe03a},
    {"blue", 0x2b8cff},  {"yellow", 0xffd23a}, {"cyan", 0x2fc4ff}, {"orange", 0xff8a1f}, {"grey", 0x9aa3b8},
};

std::optional<Color> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    // Parsing stops at the first character that is no hex digit, so the end is checked too: "12g"
    // is refused.
    if (error != std::errc{} || end != digits.end()) return {};
    switch (digits.size()) {
        // Doubles each digit in place: f80 becomes ff8800.
        case 3: return Color::Hex((value & 0xf00) * 0x1100 | (value & 0xf0) * 0x110 | (value & 0xf) * 0x11);
        case 6: return Color::Hex(value);
        // The last two digits are the opacity: 80 gives 128 / 255, about 0.5.
        case 8: return Color::Hex(value >> 8, float(value & 255) / 255);
        default: return {};
    }
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    const std::string lower = AsciiLower(text);
    for (const auto& [name, rgb] : kNames) {
        if (name == lower) return Hex(rgb);
    }
    return {};
}

}  // namespace vq
