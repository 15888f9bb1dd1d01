/*
 * Remembers one span of covered pixels for each screen row, so that hidden rows can be cut off a
 * rectangle; Trim sees only what Cover has added since the last Reset.
 */
#include "platform/render/backend/Occlusion.h"

namespace vq {

void Occlusion::Reset(Vec2 screenSize) {
    width = ToInt(screenSize.x);
    rows.assign(ToInt(screenSize.y), {});
}

void Occlusion::Cover(const Rect& rect) {
    const Span added = PixelsIn(rect.min.x, rect.max.x, width);
    const Span down = PixelsIn(rect.min.y, rect.max.y, Count(rows));
    for (int y = down.begin; y < down.end && added.begin < added.end; ++y) {
        Span& row = rows[y];
        // Spans that merely touch join as well: 0..10 and 10..20 become 0..20.
        if (added.begin <= row.end && row.begin <= added.end) {
            row = {std::min(row.begin, added.begin), std::max(row.end, added.end)};
        } else if (added.end - added.begin > row.end - row.begin) {
            // A row holds one span, so of two that lie apart the longer stays; joining them would
            // hide the gap between.
            row = added;
        }
    }
}

Rect Occlusion::Trim(Rect rect) const {
    const Span across = PixelsIn(rect.min.x, rect.max.x, width);
    const auto hidden = [&](int y) { return rows[y].begin <= across.begin && across.end <= rows[y].end; };
    Span down = PixelsIn(rect.min.y, rect.max.y, Count(rows));
    while (down.begin < down.end && hidden(down.begin)) ++down.begin;
    while (down.begin < down.end && hidden(down.end - 1)) --down.end;
    // If every row is hidden, top and bottom come back equal, which `IsEmpty` tells.
    return {{rect.min.x, float(down.begin)}, {rect.max.x, float(down.end)}};
}

/// The pixels whose centres lie between the two.
Occlusion::Span Occlusion::PixelsIn(float from, float to, int limit) {
    return {std::clamp(ToInt(from + 0.5f), 0, limit), std::clamp(ToInt(to + 0.5f), 0, limit)};
}

}  // namespace vq
