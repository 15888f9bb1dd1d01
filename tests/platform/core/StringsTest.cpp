/*
 * Feeds Printable valid UTF-8, control bytes and malformed sequences, and compares the whole
 * result each time.
 */
#include <gmock/gmock.h>

#include "platform/core/Strings.h"

namespace vq {
namespace {

TEST(Printable, KeepsTextAndWritesOtherBytesAsCodes) {
    // Malformed sequences are escaped byte by byte: ed a0 80 would be a surrogate, and f4 90 80 80
    // lies one past U+10FFFF. The explicit length of 3 keeps the null byte inside its string.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, and lines\n\tindented", "plain text, and lines\n\tindented"},
        {"ロード中 · Đang tải 🐉", "ロード中 · Đang tải 🐉"},
        {"bell\a, escape\x1b[31m, delete\x7f", "bell\\x07, escape\\x1B[31m, delete\\x7F"},
        {"\xff\xfe stray", "\\xFF\\xFE stray"},
        {"cut short \xe3\x83", "cut short \\xE3\\x83"},
        {"overlong \xc0\xaf and \xe0\x80\xaf", "overlong \\xC0\\xAF and \\xE0\\x80\\xAF"},
        {"half a pair \xed\xa0\x80", "half a pair \\xED\\xA0\\x80"},
        {"beyond the last \xf4\x90\x80\x80", "beyond the last \\xF4\\x90\\x80\\x80"},
        {std::string("a\0b", 3), "a\\x00b"},
    };
    for (const auto& [text, printable] : cases) EXPECT_EQ(Printable(text), printable) << text;
}

}  // namespace
}  // namespace vq
