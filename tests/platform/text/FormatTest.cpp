/*
 * Checks number formatting, case changes and CSV parsing against tables of expected text. Faulty
 * format patterns are logged and left in the text, whereas faulty CSV throws an error that names
 * the file and line.
 */
#include "platform/text/Format.h"

#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "platform/resources/Content.h"
#include "platform/text/Csv.h"

namespace vq {
namespace {

TEST(FormatTest, NumbersReadAsAPlayerExpects) {
    // Floats are shown to seven significant digits, so 123456789 reads 123456800. Halves round
    // away from zero, 2.5 to 3 and -2.5 to -3, and -0.4 gives a plain 0 without a minus sign.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{0}%", 0.3f * 100), "30%"},
        {Format("{0} {1} {2}", 1234.5678f, 0.00125f, 123456789.0f), "1234.568 0.00125 123456800"},
        {Format("{0} {1} {2}", 0, 0.0f, -2.5), "0 0 -2.5"},
        {Format("{1}/{0}", "ten", std::string("三")), "三/ten"},
        {Format("{0:00}:{1:00}:{2:D2}", 5, 123, -7), "05:123:-07"},
        {Format("{0:0} {1:0} {2:0} {3:0}", 2.5f, 99.5f, -2.5f, -0.4f), "3 100 -3 0"},
        {Format("{0,1:0.0} {1:0.0} {2:0.0} {3:0.##}", 0.25f, 1.45f, 3, 1.5f), "0.3 1.5 3.0 1.5"},
        {Format("[{0,3}|{0,-3}] {{{0}}}", 7), "[  7|7  ] {7}"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FormatTest, ABadPlaceholderIsAFaultAndStaysInTheText) {
    for (const char* pattern : {"{1}", "{x}", "{0:Q}", "{0,wide}", "{0"}) {
        EXPECT_EQ(Format(pattern, 1), pattern);
        // Takes the faults out of the shared log, so each pattern is counted by itself.
        EXPECT_EQ(std::exchange(Shared<Log>().faults, {}).size(), 1u) << pattern;
    }
}

TEST(FormatTest, CaseChangesKnowEveryLanguage) {
    EXPECT_EQ(ToUpper("chiến đấu ação 戦う"), "CHIẾN ĐẤU AÇÃO 戦う");
    // The byte \xff is not valid UTF-8 and has to pass through unchanged.
    EXPECT_EQ(ToLower("ĐẤU ÑU \xff"), "đấu ñu \xff");
    EXPECT_EQ(CapitalizeFirst("đấu TAY đôi"), "Đấu TAY đôi");
    // A hyphen starts a new word but an apostrophe does not, and letters after the first keep
    // their case, so AN stays AN.
    EXPECT_EQ(CapitalizeWords("it's AN épico-día"), "It's An Épico-Día");
    EXPECT_EQ(CapitalizeFirst(""), "");
}

TEST(CsvTest, QuotedCellsHoldCommasQuotesAndLines) {
    const auto rows = ParseCsv("a,\"b, \"\"c\"\"\nd\",\r\n\n\"\",e", "T.csv");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0].cells, testing::ElementsAre("a", "b, \"c\"\nd", ""));
    EXPECT_THAT(rows[1].cells, testing::ElementsAre("", "e"));
    EXPECT_EQ(rows[1].line, 4);
    for (const char* malformed : {"a\n\"b\nc", "a\n\"b\"c"}) {
        EXPECT_THAT([&] { ParseCsv(malformed, "T.csv"); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("T.csv:2:")));
    }
}

}  // namespace
}  // namespace vq
