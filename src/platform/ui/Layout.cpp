#include "platform/ui/Layout.h"

#include <span>

#include "platform/scene/Schema.h"

namespace vq {
namespace {

using Row = std::span<Object* const>;

Vec2 Measure(Row row, float spacing) {
    Vec2 extent{-spacing, 0};
    for (const Object* item : row) {
        const Vec2 size = item->LocalRect().Size();
        extent = {extent.x + size.x + spacing, std::max(extent.y, size.y)};
    }
    return extent;
}

}  // namespace

VQ_COMPONENT(Layout);

void Layout::describe(Schema<Layout>& schema) {
    VQ_FIELDS(flow, columns, spacing, padding, align, fit);
}

void Layout::Arrange() {
    std::vector<Object*> items;
    std::ranges::copy_if(object().Children(), std::back_inserter(items), &Object::ActiveSelf);
    const size_t perRow = flow == Flow::Row ? items.size() : flow == Flow::Column ? 1 : std::max(columns, 1);

    std::vector<Row> rows;
    Vec2 block{0, items.empty() ? 0 : -spacing.y};
    for (size_t first = 0; first < items.size(); first += perRow) {
        const Vec2 extent =
            Measure(rows.emplace_back(Row(items).subspan(first, std::min(perRow, items.size() - first))), spacing.x);
        block = {std::max(block.x, extent.x), block.y + extent.y + spacing.y};
    }
    if (fit) object().size += block + padding * 2 - object().LocalRect().Size();

    const Rect frame = object().LocalRect();
    const Vec2 corner = frame.min + padding + (frame.Size() - padding * 2 - block) * align;
    float top = corner.y + block.y;
    for (const Row row : rows) {
        const Vec2 extent = Measure(row, spacing.x);
        float left = corner.x + (block.x - extent.x) * align.x;
        for (Object* item : row) {
            const Rect rect = item->LocalRect();
            item->SetLocalPosition({left - rect.min.x, top - extent.y / 2 - rect.Centre().y});
            left += rect.Size().x + spacing.x;
        }
        top -= extent.y + spacing.y;
    }
}

}  // namespace vq
