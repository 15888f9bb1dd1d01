#include "platform/device/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace vq {

void UseOneWarmHeap() {
#ifdef __GLIBC__
    // Only addresses are set aside: a page counts as memory once it is touched.
    constexpr int kReserved = 192 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * kReserved);
    void* block = std::malloc(kReserved);
    void* start = block;
    std::size_t length = kReserved;
    if (block && std::align(getpagesize(), 1, start, length)) madvise(start, length, MADV_HUGEPAGE);
    std::free(block);
#endif
}

}  // namespace vq
