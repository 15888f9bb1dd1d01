/*
 * Places active children in rows and the rows in a block, top to bottom. Arrange splits the
 * children with RowLengths, measures the rows to get the block's size, optionally resizes or
 * scales the object, and then positions each child. Sizes are read afresh on each call, so nothing
 * is kept between calls.
 */
#include "platform/ui/Layout.h"

#include <span>

#include "platform/scene/Schema.h"

namespace vq {
namespace {

using Row = std::span<Object* const>;

Vec2 Measure(Row row, float spacing) {
    // Starts one gap short, because each item adds one: widths 30 and 50 with spacing 10 give 90.
    Vec2 extent{-spacing, 0};
    for (const Object* item : row) {
        const Vec2 size = item->LocalRect().Size();
        extent = {extent.x + size.x + spacing, std::max(extent.y, size.y)};
    }
    return extent;
}

/// How many items each row takes, with at most `most` in one.
std::vector<size_t> RowLengths(size_t items, size_t most, bool balanced) {
    const size_t rows = (items + most - 1) / most;
    std::vector<size_t> lengths;
    for (size_t left = items; left > 0; left -= lengths.back()) {
        const size_t row = lengths.size();
        // Seven items with at most three in a row give 3, 3, 1, or balanced 3, 2, 2. Without items
        // the loop does not run, so `rows` is not divided by when it is zero.
        lengths.push_back(balanced ? items / rows + (row < items % rows ? 1 : 0) : std::min(most, left));
    }
    return lengths;
}

/// The largest scale, up to 1, at which `content` fits in `room`; an axis without room does not limit it.
float FittingScale(Vec2 content, Vec2 room) {
    float scale = 1;
    if (room.x > 0 && content.x > room.x) scale = std::min(scale, room.x / content.x);
    if (room.y > 0 && content.y > room.y) scale = std::min(scale, room.y / content.y);
    return scale;
}

}  // namespace

VQ_COMPONENT(Layout);

void Layout::describe(Schema<Layout>& schema) {
    VQ_FIELDS(flow, columns, spacing, padding, align, fit, balanced, shrink);
}

void Layout::Arrange() {
    std::vector<Object*> items;
    std::ranges::copy_if(object().Children(), std::back_inserter(items), &Object::ActiveSelf);
    const size_t most = flow == Flow::Row ? items.size() : flow == Flow::Column ? 1 : std::max(columns, 1);

    // These are views into `items`, which must not change from here on.
    std::vector<Row> rows;
    Vec2 block{0, items.empty() ? 0 : -spacing.y};
    size_t first = 0;
    // At least 1, since RowLengths divides by it and a row flow without children would pass 0.
    for (const size_t length : RowLengths(items.size(), std::max<size_t>(most, 1), balanced)) {
        const Vec2 extent = Measure(rows.emplace_back(Row(items).subspan(first, length)), spacing.x);
        block = {std::max(block.x, extent.x), block.y + extent.y + spacing.y};
        first += length;
    }
    // Adds the difference instead of assigning, so the rectangle comes out right even where it is
    // not equal to `size`.
    if (fit) object().size += block + padding * 2 - object().LocalRect().Size();

    Rect frame = object().LocalRect();
    if (shrink) {
        const float scale = FittingScale(block + padding * 2, frame.Size());
        object().scale = {scale, scale};
        // Children are placed in the scaled space, where the frame measures more: 200 at scale 0.8
        // is 250 units.
        frame = {frame.min / scale, frame.max / scale};
    }
    // `align` shares out the space left over; a block larger than the frame makes it negative and
    // sticks out accordingly.
    const Vec2 corner = frame.min + padding + (frame.Size() - padding * 2 - block) * align;
    float top = corner.y + block.y;
    for (const Row row : rows) {
        const Vec2 extent = Measure(row, spacing.x);
        float left = corner.x + (block.x - extent.x) * align.x;
        for (Object* item : row) {
            const Rect rect = item->LocalRect();
            // Subtracts the rectangle's own offset, as an item's origin need not be at its left
            // edge or centre. Items are centred on the row's height.
            item->SetLocalPosition({left - rect.min.x, top - extent.y / 2 - rect.Centre().y});
            left += rect.Size().x + spacing.x;
        }
        top -= extent.y + spacing.y;
    }
}

}  // namespace vq
