#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextStyle.h"

namespace vq {

/// A character to draw, with the colour that markup gave it.
struct Letter {
    char32_t code;
    std::optional<Color> color;
};

/// Decodes UTF-8 and follows `<color=...>` and `</color>`, in any case. `<b>` and `<i>` are dropped; anything else
/// in angle brackets is text.
std::vector<Letter> ParseLetters(std::string_view markup, LetterCase letterCase = LetterCase::AsWritten);
std::string StripMarkup(std::string_view markup);
std::string ToUtf8(std::u32string_view codes);

/// The characters of a text that the typeface cannot draw, each once.
std::string MissingGlyphs(std::string_view markup);

}  // namespace vq
