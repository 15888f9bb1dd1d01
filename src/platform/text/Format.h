#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vq {

/// One argument of `Format`: a number or a text.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<long>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<long, float, double, std::string_view> value;
};

std::string FormatWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{index[,width][:style]}", where a style is a picture ("0", "00", "0.0", "0.##") or "D2". Floats have seven
/// significant digits and halves round away from zero. "{{" and "}}" are braces. A bad placeholder is a fault.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatWith(pattern, {FormatArgument(arguments)...});
}

/// A number as "{0}" shows it: 0.3f * 100 reads "30".
inline std::string ToText(FormatArgument value) {
    return FormatWith("{0}", {value});
}

/// Case changes for UTF-8 text in any language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// The first character in upper case, the rest as it is.
std::string CapitalizeFirst(std::string_view text);
/// Every word in lower case behind a capital.
std::string CapitalizeWords(std::string_view text);

}  // namespace vq
