#pragma once

namespace vq {

/// Makes the process reuse one heap of large pages. Bitmaps and textures come and go by the megabyte, and fetching
/// fresh small pages for each costs more than painting it. For a program that draws, before it starts any thread.
void UseOneWarmHeap();

}  // namespace vq
