/*
 * Names chapter backdrops, numbered from one, so chapter 0 uses "backdrops/chapter_1".
 */
#include "menus/campaign/ChapterScenery.h"

#include "data/GameConfig.h"
#include "platform/core/Shared.h"
#include "platform/render/Pictures.h"

namespace vq {

Sprite ChapterScenery(int chapter) {
    return {fmt::format("backdrops/chapter_{}", chapter + 1)};
}

void PrewarmSceneryAround(int chapter) {
    // The first and last chapters have one neighbour each, and the range check drops the other.
    for (const int neighbour : {chapter - 1, chapter + 1}) {
        if (neighbour >= 0 && neighbour < kChapterCount) Shared<Pictures>().Prewarm(ChapterScenery(neighbour).path);
    }
}

}  // namespace vq
