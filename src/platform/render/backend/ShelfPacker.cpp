/*
 * Divides a page into shelves, and each shelf into cells and free gaps. Allocate prefers a shelf
 * in use of nearly the right height, and only then cuts a new one from an empty shelf. Free merges
 * neighbouring gaps and then empty shelves, so that the space can be cut to other heights.
 */
#include "platform/render/backend/ShelfPacker.h"

namespace vq {
namespace {

int ShelfHeight(int height) {
    // A height of 70 goes up in steps of 16 and becomes 80.
    const int step = height <= 64 ? 8 : height <= 192 ? 16 : 32;
    return (height + step - 1) / step * step;
}

}  // namespace

ShelfPacker::ShelfPacker(int side) : side(side), shelves{{0, side, {{0, side}}}} {}

std::optional<ShelfPacker::Cell> ShelfPacker::Allocate(int width, int height) {
    // Without this, OpenShelf could split a shelf that Take would then find too narrow.
    if (width > side) return std::nullopt;
    const int wanted = ShelfHeight(height);
    for (Shelf& shelf : shelves) {
        // A wanted height of 40 accepts shelves of 40 to 60.
        if (IsEmpty(shelf) || shelf.height < wanted || shelf.height > wanted * 3 / 2) continue;
        if (const auto cell = Take(shelf, width)) return cell;
    }
    return OpenShelf(width, wanted);
}

void ShelfPacker::Free(Cell cell) {
    // The cell must be one that Allocate gave out, since its `y` is looked up without a check.
    std::vector<Gap>& gaps = std::ranges::find(shelves, cell.y, &Shelf::y)->gaps;
    gaps.insert(std::ranges::upper_bound(gaps, cell.x, {}, &Gap::x), {cell.x, cell.width});
    // Gaps that touch must become one, or `IsEmpty` would not recognise an unused shelf. Going
    // backwards keeps the indices still to come intact.
    for (std::size_t i = gaps.size() - 1; i > 0; --i) {
        if (gaps[i - 1].x + gaps[i - 1].width != gaps[i].x) continue;
        gaps[i - 1].width += gaps[i].width;
        gaps.erase(gaps.begin() + i);
    }
    JoinEmptyShelves();
}

std::optional<ShelfPacker::Cell> ShelfPacker::Take(Shelf& shelf, int width) {
    const auto gap = std::ranges::find_if(shelf.gaps, [&](Gap free) { return free.width >= width; });
    if (gap == shelf.gaps.end()) return std::nullopt;
    const Cell cell{gap->x, shelf.y, width};
    *gap = {gap->x + width, gap->width - width};
    if (gap->width == 0) shelf.gaps.erase(gap);
    return cell;
}

std::optional<ShelfPacker::Cell> ShelfPacker::OpenShelf(int width, int height) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return IsEmpty(s) && s.height >= height; });
    if (shelf == shelves.end()) return std::nullopt;
    if (const int spare = shelf->height - height; spare > 0) {
        shelf->height = height;
        // Inserting may move the shelves in memory, so the iterator is taken anew from the result.
        shelf = shelves.insert(shelf + 1, {shelf->y + height, spare, {{0, side}}}) - 1;
    }
    return Take(*shelf, width);
}

void ShelfPacker::JoinEmptyShelves() {
    for (std::size_t i = shelves.size() - 1; i > 0; --i) {
        if (!IsEmpty(shelves[i - 1]) || !IsEmpty(shelves[i])) continue;
        shelves[i - 1].height += shelves[i].height;
        shelves.erase(shelves.begin() + i);
    }
}

}  // namespace vq
