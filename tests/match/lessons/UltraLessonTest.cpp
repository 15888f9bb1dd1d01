/*
 * Opens the lesson at several screen sizes and measures in world units how far its sides stand in
 * from its parent's.
 */
#include "match/lessons/TutorialUltraSkill.h"
#include "platform/scene/Object.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

TEST(UltraLessonTest, KeepsFiftyUnitsInFromEachSideOnATallScreenOnly) {
    const struct {
        Vec2 size;
        // The inset depends on the ratio of width to height: 2160 by 1080 is 2.0 and gets none,
        // while 2400 by 1080 is about 2.22 and gets 50.
        float inset;
    } cases[] = {{{1280, 720}, 0}, {{960, 720}, 0}, {{2160, 1080}, 0}, {{2400, 1080}, 50}};
    for (const auto& [size, inset] : cases) {
        SCOPED_TRACE(size.x);
        Playtest game({.screenSize = size});
        for (const char* line : {"pref trove.first 1", "pref campaign.target.level 1", "pref tavrilevel 2",
                                 "battle 1 2", "until /texts mentions \"Ultimate (O)\""}) {
            game.Run(line);
        }
        const Object& lesson = TutorialUltraSkill::I().object();
        const Rect own = lesson.WorldRect();
        const Rect band = lesson.Parent()->WorldRect();
        EXPECT_FLOAT_EQ(own.min.x - band.min.x, inset);
        EXPECT_FLOAT_EQ(band.max.x - own.max.x, inset);
        // The inset is at the sides only; the lesson keeps the full height.
        EXPECT_FLOAT_EQ(own.Size().y, band.Size().y);
    }
}

}  // namespace
}  // namespace vq
