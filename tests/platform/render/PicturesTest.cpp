/*
 * Checks the steps from SVG text to a usable picture: filling in palette colours, reading size and
 * borders from the root element, and reporting what is wrong with a bad picture.
 */
#include "platform/render/Pictures.h"

#include <gmock/gmock.h>

#include "platform/render/Palettes.h"
#include "platform/resources/Content.h"

namespace vq {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Palette, DerivesShadesUnlessTheyAreGiven) {
    // "main" and "skin" share one colour yet get different shades, so the name counts too.
    // "trim_s" is given and so is not derived.
    const Palette palette{{"main", Color::Hex(0x646464)},
                          {"skin", Color::Hex(0x646464)},
                          {"trim", kWhite},
                          {"trim_s", Color::Hex(0x010203)}};
    EXPECT_EQ(FillPalette("{main} {main_s} {main_d} {main_l} {main_p} {skin_s} {trim_s}", palette),
              "#646464 #443c4e #3c3242 #aaa89f #868581 #52444a #010203");
}

TEST(Picture, KnowsItsPivotAndBordersFromTheRootElement) {
    const Picture limb(R"(<svg stroke-width="3" viewBox="-10 -20 40 100" data-slice="1 2 3 4"/>)");
    // SVG's y runs downwards and Bounds' upwards: -20 to 80 becomes -80 to 20. Without a viewBox
    // the origin is the centre. The stroke-width in front must not be taken for the width.
    EXPECT_EQ(limb.Bounds(), (Rect{{-10, -80}, {30, 20}}));
    EXPECT_EQ(limb.Borders(), (SliceBorders{1, 2, 3, 4}));
    EXPECT_EQ(Picture(R"(<svg stroke-width="3" width='40' height='20'/>)").Bounds(), (Rect{{-20, -10}, {20, 10}}));
}

TEST(Pictures, SaysWhatIsWrongWithAPicture) {
    Pictures pictures;
    // What follows "made/" is itself the SVG text, so each faulty picture can be written in its
    // own case.
    pictures.AddSource("made/", [](std::string_view svg) { return std::string(svg); });
    const std::pair<const char*, const char*> cases[] = {
        {"icons/none", "there is no art/icons/none.svg"},
        {"ui/button", "needs a palette"},
        {"ui/button:none", "no palette \"none\""},
        {"made/", "there is no"},
        {"made/text", "not an SVG"},
        {"made/<svg>", "has no size"},
        {"made/<svg viewBox='0 0 5'>", "needs 4 numbers"},
        {"made/<svg width='8' height='8'><circle r='3' stroke-dasharray='2 1' stroke-dashoffset='1'/></svg>",
         "offsets a dash"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { pictures.Load(wrong.first); }, ThrowsMessage<ContentError>(HasSubstr(wrong.second)));
    }
}

}  // namespace vq
