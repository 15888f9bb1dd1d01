#pragma once

namespace vq {

/// Makes the process keep one heap for its many small allocations, and give back what is large, such as bitmaps and
/// textures, as soon as it goes. For a program that draws, before it starts any thread.
void UseOneWarmHeap();

}  // namespace vq
