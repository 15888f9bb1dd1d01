/*
 * Turns marked-up UTF-8 into characters with colours, and characters back into UTF-8.
 * `ParseLetters` tries a tag at each position and otherwise takes one character, which gets the
 * innermost open colour. `StripMarkup` and `MissingGlyphs` are built on it, so they agree with it
 * on what is markup.
 */
#include "platform/text/Letters.h"

#include <utf8proc.h>

#include "platform/core/Shared.h"
#include "platform/core/Strings.h"
#include "platform/text/Fonts.h"

namespace vq {
namespace {

constexpr char32_t kReplacement = 0xfffd;

/// Takes a tag off the front of the text, if there is one that means something.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    const auto end = text.front() == '<' ? text.find('>') : text.npos;
    if (end == text.npos) return false;
    const std::string tag = AsciiLower(text.substr(1, end - 1));
    if (constexpr std::string_view kOpening = "color="; tag.starts_with(kOpening)) {
        // Quotes are dropped, so the colour may be written with or without them.
        const auto color = Color::Parse(Trim(ReplaceAll(tag.substr(kOpening.size()), "\"", "")));
        if (!color) return false;
        colors.push_back(*color);
    } else if (tag == "/color") {
        // A closing tag with no open colour is still consumed.
        if (!colors.empty()) colors.pop_back();
    } else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i") {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

char32_t TakeCode(std::string_view& text) {
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), Count(text), &code);
    // Bytes that cannot be decoded go one by one, each giving a replacement character, so the text
    // shrinks at every call.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? char32_t(code) : kReplacement;
}

char32_t InCase(char32_t code, LetterCase letterCase) {
    if (letterCase == LetterCase::AsWritten) return code;
    return letterCase == LetterCase::Upper ? utf8proc_toupper(int(code)) : utf8proc_tolower(int(code));
}

}  // namespace

std::vector<Letter> ParseLetters(std::string_view markup, LetterCase letterCase) {
    std::vector<Letter> letters;
    // Works as a stack: closing an inner colour brings back the outer one.
    std::vector<Color> colors;
    while (!markup.empty()) {
        if (TakeTag(markup, colors)) continue;
        const char32_t code = InCase(TakeCode(markup), letterCase);
        // Dropping the carriage return leaves a single line break from a Windows line end.
        if (code == U'\r') continue;
        letters.push_back({code == U'\t' ? U' ' : code, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return letters;
}

std::string StripMarkup(std::string_view markup) {
    std::u32string codes;
    for (const Letter& letter : ParseLetters(markup)) codes += letter.code;
    return ToUtf8(codes);
}

std::string ToUtf8(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        text.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(int(code), bytes.data()));
    }
    return text;
}

std::string MissingGlyphs(std::string_view markup) {
    std::u32string missing;
    for (const Letter& letter : ParseLetters(markup)) {
        if (letter.code == U'\n' || Shared<Fonts>().Has(letter.code)) continue;
        // Keeps the order in which the characters first appear.
        if (missing.find(letter.code) == missing.npos) missing += letter.code;
    }
    return ToUtf8(missing);
}

}  // namespace vq
