/*
 * Checks LayOutText by the letters it places: where lines break, when they are evened out and how
 * far the size shrinks to fit a box. Lines turns a layout into one string that the expectations
 * can spell out. The Letters tests call ParseLetters, StripMarkup and MissingGlyphs directly,
 * without a layout.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

/// The letters as laid out, with a bar between lines.
std::string Lines(const TextLayout& layout) {
    std::u32string text;
    for (int i = 0; i < Count(layout.letters); ++i) {
        // A line break shows only as a change of y from the letter before, so letters of one line
        // must share the very same y.
        if (i > 0 && layout.letters[i].origin.y != layout.letters[i - 1].origin.y) text += U'|';
        text += layout.letters[i].code;
    }
    return ToUtf8(text);
}

}  // namespace

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "one|two|three"}, {"a\nb c", "a|bc"},
        {"あいうえお", "あいう|えお"},      {"あいう。え", "あい|う。え"},
        {"あい「うえ", "あい|「うえ"},      {"WWWWW", "WWW|WW"},
        {"あいカタカ", "あい|カタカ"},      {"カタカナ", "カタ|カナ"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(LayOutText(text, {.size = 20, .fit = false}, {{}, {66, 200}})), lines);
    }
}

TEST(TextLayout, EvensOutCentredLinesAndLeavesOthersFull) {
    const Rect box{{}, {150, 200}};
    const TextFormat centred{.size = 20, .fit = false};
    EXPECT_EQ(Lines(LayOutText("one two three four", centred, box)), "onetwo|threefour");
    // Eight kana are too wide for one line here. Centred, they split four and four instead of
    // filling the first line.
    EXPECT_EQ(Lines(LayOutText("あいうえおかきく", centred, box)), "あいうえ|おかきく");
    EXPECT_EQ(Lines(LayOutText("one two three four", {.size = 20, .align = TextAlign::Left, .fit = false}, box)),
              "onetwothree|four");
}

TEST(TextLayout, ShrinksIntoItsBoxAndKeepsWordsWhole) {
    const Rect box{{}, {120, 30}};
    const TextLayout layout = LayOutText("Championship", {.size = 28}, box);
    EXPECT_EQ(layout.lines, 1);
    // The shrunken word must nearly fill the box's width of 120: below 113.9 the check fails.
    EXPECT_NEAR(layout.extent.x, 117, 3.1f);

    EXPECT_EQ(LayOutText("Go", {.size = 28}, box).size, 28);
    // An empty box sets no limit, so the size stays at 28.
    EXPECT_EQ(LayOutText("Championship", {.size = 28}, {}).size, 28);
}

TEST(Letters, FollowColourMarkupInAnyCase) {
    const auto letters = ParseLetters("a<COLOR=#FF0000>ế<color=#00f>c</color>d</Color>e", LetterCase::Upper);
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_EQ(letters[1].code, U'Ế');
    EXPECT_EQ(letters[2].color, Color::Hex(0x0000ff));
    // The inner closing tag brings back the outer red instead of ending all colour.
    EXPECT_EQ(letters[3].color, Color::Hex(0xff0000));
    EXPECT_FALSE(letters[4].color);
    // A lone angle bracket is text and stays, an unmatched closing tag goes, and the invalid byte
    // turns into U+FFFD.
    EXPECT_EQ(StripMarkup("1 < 2 > 0 </color><color=red>\xff<"), "1 < 2 > 0 \uFFFD<");
}

TEST(Letters, ReportWhatTheTypefaceLacks) {
    EXPECT_EQ(MissingGlyphs("Chiến dịch\n次のステージ ção ¿ñ?"), "");
    // A missing character is reported once, however often it occurs.
    EXPECT_EQ(MissingGlyphs("a😀b😀"), "😀");
}

}  // namespace vq
