/*
 * Fills and empties a page at random, with a fixed seed so that each run repeats, and checks the
 * cells held against one another.
 */
#include "platform/render/backend/ShelfPacker.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace vq {

TEST(ShelfPacker, NeverOverlapsAndGetsTheWholePageBack) {
    constexpr int kSide = 512;
    ShelfPacker packer(kSide);
    RandomSource random(7);
    std::vector<std::pair<ShelfPacker::Cell, Rect>> held;
    for (int round = 0; round < 2000; ++round) {
        const int width = random.Range(1, 120);
        const int height = random.Range(1, 120);
        if (const auto cell = packer.Allocate(width, height)) {
            // The near edges are drawn in by 0.1 so that cells which merely touch do not count as
            // overlapping.
            const Rect rect{{cell->x + 0.1f, cell->y + 0.1f}, {float(cell->x + width), float(cell->y + height)}};
            ASSERT_LE(std::max(rect.max.x, rect.max.y), kSide);
            for (const auto& other : held) ASSERT_FALSE(rect.Overlaps(other.second));
            held.emplace_back(*cell, rect);
        } else {
            // Something is held here, since any request fits an empty page.
            const auto victim = held.begin() + random.Range(0, Count(held));
            packer.Free(victim->first);
            held.erase(victim);
        }
    }
    for (const auto& [cell, rect] : held) packer.Free(cell);
    // This succeeds only if freed space joins up again into one piece.
    EXPECT_TRUE(packer.Allocate(kSide, kSide));
}

}  // namespace vq
