/*
 * Fills the placeholders of a pattern with numbers and texts. `FormatWith` scans the pattern and
 * hands what stands between braces to `Fill`, which splits it, picks the argument and has `Show`
 * write it. Numbers become a `Decimal` first, and are rounded and padded as digits. An empty
 * optional from any of these steps means a bad placeholder, which is logged and stays in the
 * result as written.
 */
#include "platform/text/Format.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Strings.h"

namespace vq {
namespace {

// Few enough digits to hide the binary error: 0.1f is slightly more than 0.1, but its first seven
// digits show as 0.1.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kWidest = 256;

/// A number as decimal digits, so that rounding works on what a reader would see.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;

    // The sign is cut from the text, not negated away, since the smallest long has no positive
    // counterpart.
    static Decimal Of(long number) { return {number < 0, std::to_string(number).substr(number < 0), ""}; }

    // The digits and the place of the point come from scientific notation. With 7 digits, 1234.5
    // is "1.234500e+03": the point falls after 3 + 1 digits, giving "1234" and "500". For 0.05 the
    // place is -1, so one zero goes before the digits of the fraction.
    static Decimal Of(double number, int significant) {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significant - 1);
        const int point = std::stoi(scientific.substr(significant + 2)) + 1;
        std::string digits = scientific[0] + scientific.substr(2, significant - 1);
        if (point <= 0) return {number < 0, "", std::string(-point, '0') + digits};
        digits.resize(std::max(significant, point), '0');
        return {number < 0, digits.substr(0, point), digits.substr(point)};
    }

    void Round(size_t decimals) {
        if (fraction.size() <= decimals) return;
        // The extra zero in front gives the carry a place to end. Rounding 9.96 to one decimal
        // turns "099" into "100", read as 10.0.
        std::string digits = "0" + whole + fraction.substr(0, decimals);
        bool carry = fraction[decimals] >= '5';
        for (auto digit = digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        whole = digits.substr(0, digits.size() - decimals);
        fraction = digits.substr(whole.size());
    }

    std::string Show(size_t leastWhole, size_t leastDecimals) {
        whole.erase(0, whole.find_first_not_of('0'));
        fraction.erase(fraction.find_last_not_of('0') + 1);
        // What rounds to zero loses its sign: -0.04 in the style "0.0" reads "0.0".
        const bool minus = negative && !(whole.empty() && fraction.empty());
        fraction.resize(std::max(fraction.size(), leastDecimals), '0');
        return fmt::format("{}{:0>{}}{}{}", minus ? "-" : "", whole, leastWhole, fraction.empty() ? "" : ".", fraction);
    }
};

std::optional<std::string> ShowNumber(Decimal number, std::string_view style) {
    if (style.empty()) return number.Show(1, 0);
    if (style[0] == 'D') {
        const auto digits = ParseNumber<int>(style.substr(1));
        if (!digits || *digits < 1 || *digits > kWidest) return {};
        number.Round(0);
        // The sign is not counted in the width: -7 as "D2" reads "-07".
        return number.Show(*digits, 0);
    }
    if (style.find_first_not_of("0#.") != style.npos) return {};
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view fraction = style.substr(std::min(whole.size() + 1, style.size()));
    number.Round(fraction.size());
    // A "0" demands a digit, while a "#" in the fraction just allows one. With "0.0#", 1.5 stays
    // "1.5" and 1.256 becomes "1.26".
    return number.Show(std::ranges::count(whole, '0'), std::ranges::count(fraction, '0'));
}

std::optional<std::string> Show(const FormatArgument& argument, std::string_view style) {
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) return std::string(*text);
    if (const auto* integer = std::get_if<long>(&argument.value)) return ShowNumber(Decimal::Of(*integer), style);
    const auto* single = std::get_if<float>(&argument.value);
    const double number = single ? *single : std::get<double>(argument.value);
    // Infinities and NaN have no digits for `Decimal` to take apart, so the style is ignored.
    if (!std::isfinite(number)) return fmt::format("{}", number);
    return ShowNumber(Decimal::Of(number, single ? kFloatDigits : kDoubleDigits), style);
}

/// Splits off what follows the separator.
std::string_view CutTail(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) return {};
    return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // The style is cut off first, so that the width is looked for in front of it. "0,-6:0.0"
    // splits into index 0, width -6 and style "0.0"; the negative width pads on the right.
    const std::string_view style = CutTail(placeholder, ':');
    const std::string_view widthText = Trim(CutTail(placeholder, ','));
    const auto index = ParseNumber<int>(Trim(placeholder));
    const auto width = widthText.empty() ? 0 : ParseNumber<int>(widthText);
    if (!index || !InRange(*index, arguments) || !width || *width < -kWidest || *width > kWidest) return {};
    auto text = Show(arguments[*index], style);
    if (!text || *width == 0) return text;
    return *width > 0 ? fmt::format("{:>{}}", *text, *width) : fmt::format("{:<{}}", *text, -*width);
}

}  // namespace

std::string FormatWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips one brace of the pair; the other is added below.
            ++at;
        } else if (rest[0] == '{') {
            const size_t end = rest.find('}');
            if (const auto text = end == rest.npos ? std::nullopt : Fill(rest.substr(1, end - 1), arguments)) {
                result += *text;
                // Moves to the closing brace, and the loop steps past it.
                at += end;
                continue;
            }
            LogFault("the text \"{}\" has a placeholder that {} argument(s) cannot fill", pattern, arguments.size());
        }
        result += rest[0];
    }
    return result;
}

}  // namespace vq
