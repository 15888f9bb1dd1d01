#pragma once

#include "platform/render/Sprite.h"

namespace vq {

Sprite ChapterScenery(int chapter);
/// Readies the scenery on either side of a chapter, so that turning to it does not wait for a raster.
void PrewarmSceneryAround(int chapter);

}  // namespace vq
