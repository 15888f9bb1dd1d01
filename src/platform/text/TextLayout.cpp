/*
 * Turns marked-up text into placed letters. `LayOutText` measures the text once in ems, which
 * don't depend on the font size, so trying another size only means breaking the lines again. A
 * `Galley` must be broken before it is balanced, measured or set, since those steps work on its
 * current lines.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/Shared.h"
#include "platform/text/Fonts.h"

namespace vq {
namespace {

constexpr float kShrinkStep = 0.96f;
// Shrinking stops here: a size of 20 is tried as 20, 19.2, 18.4 and so on while it is above 7.
constexpr float kSmallestShare = 0.35f;
// One line is preferred if it costs at most a fifth of the size: when two lines fit at 10, a
// single line at 8.5 wins, but one at 7.5 does not.
constexpr float kOneLineShare = 0.8f;
constexpr float kUnlimited = std::numeric_limits<float>::max();
constexpr int kBalanceSteps = 12;
/// Lets a text fit a box that was made from its own extent.
constexpr float kSlack = 0.01f;

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー〜）」』】…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ％.,:;?!)%";
constexpr std::u32string_view kNeverLast = U"（「『【(";

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\u3000';
}

// A coarse range that also takes in Hangul and the fullwidth forms.
bool IsJapanese(char32_t code) {
    return code >= 0x2e80 && code < 0xfff0;
}

bool IsKatakana(char32_t code) {
    return code >= 0x30a1 && code <= 0x30fc;
}

// The prohibitions come first, so they win even after a space: there is no break in "Wait !". As
// none comes before a space either, spaces stay at the end of the line they follow.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return IsSpace(before) || IsJapanese(before) || IsJapanese(after);
}

/// A text measured along one endless line, in ems.
class Galley {
public:
    // A half-open range of letters, without the spaces that trailed it.
    struct Line {
        int first;
        int end;
    };

    // Kerning and letter spacing are added before a letter's start, not after its end. A line's
    // width, from its first start to its last end, therefore has no spacing at its edges.
    Galley(std::string_view markup, const TextFormat& format)
        : format(format), letters(ParseLetters(markup, format.letterCase)) {
        Fonts& fonts = Shared<Fonts>();
        float x = 0;
        for (int i = 0; i < Count(letters); ++i) {
            if (i > 0) x += fonts.Kerning(format.weight, Code(i - 1), Code(i)) + format.letterSpacing;
            starts.push_back(x);
            ends.push_back(x += fonts.Advance(format.weight, Code(i)));
        }
    }

    void Break(float width, bool splitWords) {
        lines.clear();
        // Each round moves on, because `LineEnd` takes at least one letter unless it stands on a
        // newline, which is then stepped over. "A\n\nB" gives three lines, the middle one empty,
        // while a single newline at the end adds none.
        for (int first = 0; first < Count(letters);) {
            const int end = LineEnd(first, format.wrap ? width : kUnlimited, splitWords);
            // Trailing spaces are left out of the line, or they would push centred and
            // right-aligned text to the left.
            int inkEnd = end;
            while (inkEnd > first && IsSpace(Code(inkEnd - 1))) --inkEnd;
            lines.push_back({first, inkEnd});
            first = end < Count(letters) && Code(end) == U'\n' ? end + 1 : end;
        }
    }

    /// Narrows centred lines as far as their number allows, so that the last one is not left with a word or a
    /// letter or two.
    void Balance(float width, bool splitWords) {
        // Expects the lines of `Break` at this same `width`, whose number is the one to keep.
        const int count = Count(lines);
        if (!format.wrap || format.align != TextAlign::Center || count < 2) return;
        float low = 0;
        float high = width;
        // Halves the range between a width that is too narrow and one that keeps the count. Text
        // of 12 ems in a width of 10 may first break as 10 and 2; the search moves towards 6 and 6
        // if the words allow it.
        for (int step = 0; step < kBalanceSteps; ++step) {
            const float middle = (low + high) / 2;
            Break(middle, false);
            (Count(lines) == count && Extent().x <= middle ? high : low) = middle;
        }
        // The last width tried may have been a failure, so the lines are broken again at the best
        // one.
        Break(high, splitWords);
    }

    // The first line counts as one em and each further one as the line spacing: three lines at 1.2
    // are 3.4 ems high.
    Vec2 Extent() const {
        float widest = 0;
        for (const Line line : lines) widest = std::max(widest, Width(line));
        return {widest, lines.empty() ? 0 : 1 + (Count(lines) - 1) * format.lineSpacing};
    }

    TextLayout Set(const Rect& box, float size) const {
        TextLayout layout{{}, size, Count(lines), Extent() * size};
        // The enumerators 0, 1 and 2 become shares of 0, 0.5 and 1 of the free space. In a box
        // without size that space is negative, which aligns the text about the box's point.
        const Vec2 share{float(format.align) / 2, float(format.valign) / 2};
        const float top = box.max.y - (box.Size().y - layout.extent.y) * share.y;
        // Centres a capital's height within the first line's em; y grows upwards.
        float baseline = top - size * (1 + Fonts::kCapHeight) / 2;
        for (const Line line : lines) {
            const float left = box.min.x + (box.Size().x - Width(line) * size) * share.x;
            for (int i = line.first; i < line.end; ++i) {
                if (IsSpace(Code(i))) continue;
                layout.letters.push_back({letters[i], {left + (starts[i] - starts[line.first]) * size, baseline}});
            }
            baseline -= format.lineSpacing * size;
        }
        return layout;
    }

private:
    char32_t Code(int index) const { return letters[index].code; }
    float Width(Line line) const { return line.end > line.first ? ends[line.end - 1] - starts[line.first] : 0; }

    /// Whether a break before letter `i` would leave a single katakana of a word on one of the lines.
    bool StrandsKatakana(int i) const {
        // In a run of four katakana only the break in the middle passes, as the other two would
        // leave one letter alone.
        const auto katakana = [&](int at) { return InRange(at, letters) && IsKatakana(Code(at)); };
        return katakana(i - 1) && katakana(i) && (!katakana(i - 2) || !katakana(i + 1));
    }

    int LineEnd(int first, float width, bool splitWords) const {
        int lastBreak = first;
        for (int i = first; i < Count(letters); ++i) {
            if (Code(i) == U'\n') return i;
            if (i == first || IsSpace(Code(i))) continue;
            // Noted before the width is tested, so that a break right before the overflowing
            // letter still counts. With no break so far and `splitWords` off, the line runs over
            // the width up to the next one.
            if (MayBreakBetween(Code(i - 1), Code(i)) && !StrandsKatakana(i)) lastBreak = i;
            if (Width({first, i + 1}) <= width) continue;
            if (lastBreak > first) return lastBreak;
            if (splitWords) return i;
        }
        return Count(letters);
    }

    TextFormat format;
    std::vector<Letter> letters;
    std::vector<float> starts;
    std::vector<float> ends;
    std::vector<Line> lines;
};

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextFormat& format, const Rect& box) {
    if (format.size <= 0) return {};
    const auto limit = [](float length) { return length > 0 ? length + kSlack : kUnlimited; };
    const Vec2 room{limit(box.Size().x), limit(box.Size().y)};
    Galley galley(markup, format);
    galley.Break(kUnlimited, false);
    // The size at which the longest unbroken line just fills the width. The minimum of one em
    // avoids dividing by zero for an empty text.
    const float unwrappedSize = room.x / std::max(galley.Extent().x, 1.0f);
    float size = format.size;
    for (; format.fit && size > format.size * kSmallestShare; size *= kShrinkStep) {
        // Words stay whole here, so one that is too long makes the extent too wide and forces a
        // smaller size.
        galley.Break(room.x / size, false);
        const Vec2 extent = galley.Extent() * size;
        if (extent.x > room.x || extent.y > room.y) continue;
        // A text that has to shrink anyway reads better a little smaller on one line than squeezed onto two.
        if (size < format.size && size * kOneLineShare <= unwrappedSize && unwrappedSize < size) {
            galley.Break(kUnlimited, false);
            size = unwrappedSize;
        }
        galley.Balance(room.x / size, false);
        return galley.Set(box, size);
    }
    // Reached with `fit` off, or when no size tried was small enough. Words may now be split, and
    // the height is no longer checked.
    galley.Break(room.x / size, true);
    galley.Balance(room.x / size, true);
    return galley.Set(box, size);
}

}  // namespace vq
