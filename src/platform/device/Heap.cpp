#include "platform/device/Heap.h"

#include <malloc.h>

namespace vq {

void UseOneWarmHeap() {
#ifdef __GLIBC__
    // Bitmaps and textures from this size up are mapped on their own and given back when they go. In the heap, every
    // one that was ever freed stayed part of the process, for its hole is seldom reused: the next is of another size.
    constexpr int kMappedFrom = 256 << 10;
    // The small allocations keep what they have touched, however much of it is free for a while.
    constexpr int kNeverTrimmed = 1 << 30;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, kNeverTrimmed);
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

}  // namespace vq
