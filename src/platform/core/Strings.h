#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

inline constexpr std::string_view kWhitespace = " \t\r\n";

std::string AsciiLower(std::string_view text);
std::string_view Trim(std::string_view text);

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = kWhitespace);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The text with every byte that is not printable UTF-8, other than line breaks and tabs, written as "\xNN", so that
/// a message quoting a damaged file cannot garble the terminal or the log.
std::string Printable(std::string_view text);

/// The whole text as a number, whatever the locale. For int, long, float and double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

}  // namespace vq
