#pragma once

#include <optional>
#include <vector>

namespace vq {

/// Hands out rectangles of a square page, in rows of similar height, and takes them back.
class ShelfPacker {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    explicit ShelfPacker(int side);

    std::optional<Cell> Allocate(int width, int height);
    void Free(Cell cell);
    int Side() const { return side; }

private:
    struct Gap {
        int x;
        int width;
    };
    struct Shelf {
        int y;
        int height;
        std::vector<Gap> gaps;  ///< From left to right.
    };

    bool IsEmpty(const Shelf& shelf) const { return !shelf.gaps.empty() && shelf.gaps[0].width == side; }
    static std::optional<Cell> Take(Shelf& shelf, int width);
    std::optional<Cell> OpenShelf(int width, int height);
    void JoinEmptyShelves();

    int side;
    std::vector<Shelf> shelves;  ///< From the top down, covering the whole page.
};

}  // namespace vq
