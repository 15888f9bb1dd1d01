/*
 * Changes the case of UTF-8 text one code point at a time. `ChangeLetters` decodes, applies a rule
 * and encodes again; the public functions supply the rule, which may remember what came before.
 */
#include <utf8proc.h>

#include "platform/text/Format.h"

namespace vq {
namespace {

/// Bytes that are not UTF-8 pass through unchanged.
template <class Change>
std::string ChangeLetters(std::string_view text, Change change) {
    std::string result;
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &letter);
        if (length > 0) {
            utf8proc_uint8_t bytes[4];
            result.append(bytes, bytes + utf8proc_encode_char(change(letter), bytes));
        } else {
            result += text[0];
        }
        // After a bad byte, decoding starts again at the very next one.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return result;
}

bool IsPartOfWord(utf8proc_int32_t letter) {
    const utf8proc_category_t category = utf8proc_category(letter);
    // The range relies on the order of utf8proc's categories and spans letters, marks and numbers.
    // Apostrophes belong to the word, so that "don't" becomes "Don't" and not "Don'T".
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_NO) || letter == '\'' || letter == U'’';
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return ChangeLetters(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return ChangeLetters(text, utf8proc_tolower);
}

std::string CapitalizeFirst(std::string_view text) {
    return ChangeLetters(text, [first = true](utf8proc_int32_t letter) mutable {
        return std::exchange(first, false) ? utf8proc_toupper(letter) : letter;
    });
}

std::string CapitalizeWords(std::string_view text) {
    return ChangeLetters(text, [inWord = false](utf8proc_int32_t letter) mutable {
        // The exchange answers whether the previous character was in a word, and stores the same
        // for this one.
        return std::exchange(inWord, IsPartOfWord(letter)) ? utf8proc_tolower(letter) : utf8proc_totitle(letter);
    });
}

}  // namespace vq
