/*
 * Shows small scenes on an offscreen display and compares single pixels with the colours that
 * blending should give. Show wraps the XML in a root object, steps the engine and draws; ColorAt
 * then reads the frame back. A test that changes an object afterwards has to draw again before it
 * reads. Besides colours, the tests watch the display's counts of draw calls, overdraw and texture
 * bytes.
 */
#include "platform/render/Display.h"

#include <SDL.h>

#include "platform/render/Camera.h"
#include "platform/render/Pictures.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Prefab.h"
#include "tests/support/EngineTest.h"

namespace vq {

/// Draws real frames offscreen, at half a pixel to the canvas unit, and reads their pixels back.
class DisplayTest : public EngineTest {
protected:
    DisplayTest() {
        // The rest of the name is the fill colour, so "solid/ff0000" is a red square and each
        // colour counts as a picture of its own.
        Shared<Pictures>().AddSource("solid/", [](std::string_view color) {
            return fmt::format(R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#{}"/></svg>)",
                               color);
        });
    }

    Object& Show(std::string_view objects) {
        AddContent("Shown.xml", fmt::format("<Object>{}</Object>", objects));
        Object& root = Instantiate({"Shown"});
        Step();
        display.Draw();
        return root;
    }

    std::string ColorAt(int x, int y) { return ColorAt(display, x, y); }

    static std::string ColorAt(const Display& display, int x, int y) {
        // Canvas units start at the centre with y upwards, pixels at the top left with y
        // downwards: (200, 100) reads pixel (420, 130).
        const SDL_Rect pixel{320 + x / 2, 180 - y / 2, 1, 1};
        Uint32 argb = 0;
        SDL_RenderReadPixels(display.Renderer(), &pixel, SDL_PIXELFORMAT_ARGB8888, &argb, sizeof argb);
        return fmt::format("{:06x}", argb & 0xffffff);
    }

    Display display{{.width = 640, .height = 360, .offscreen = true}};
};

TEST_F(DisplayTest, SortsTheWorldAndTheCanvases) {
    Show(R"(
        <Object><Canvas layer="Dialogs"/><SpriteRenderer size="20" color="#000005"/></Object>
        <Object><Canvas layer="Hud"/><SpriteRenderer size="60" color="#000004" order="9"/></Object>
        <Object><SpriteRenderer size="100" color="#000003" layer="Effects" order="-1"/></Object>
        <Object><SpriteRenderer size="140" color="#000002" order="1"/></Object>
        <Object><SpriteRenderer size="180" color="#000001"/></Object>
        <Object><Canvas layer="World"/><SpriteRenderer size="220" color="#000000"/></Object>
        <Object active="false"><SpriteRenderer size="300" layer="Foreground"/></Object>)");
    // Each point lies inside its own square and the larger ones but outside the smaller, so it
    // shows which of those is on top: at 20, the square of 20 ends at 10 and that of 60 is seen.
    // The inactive square would cover them all.
    for (int ring = 0; ring < 6; ++ring) EXPECT_EQ(ColorAt(ring * 20, 0), fmt::format("{:06}", 5 - ring));
}

TEST_F(DisplayTest, TheCameraMovesTheWorldButNotACanvas) {
    Show(R"(<Object at="100 50"><Camera halfHeight="90"/></Object>
        <Object at="150 75"><SpriteRenderer size="4" color="#ff0000"/></Object>
        <Object><Canvas/><Object at="150 75"><SpriteRenderer size="8" color="#00ff00"/></Object></Object>)");
    // Half the canvas height is 360, and the camera shows 90 in it, a zoom of 4: (50, 25) from the
    // camera becomes (200, 100).
    EXPECT_EQ(Camera::Main()->WorldToCanvas({150, 75}), (Vec2{200, 100}));
    EXPECT_EQ(ColorAt(200, 100), "ff0000");
    EXPECT_EQ(ColorAt(150, 75), "00ff00");
}

TEST_F(DisplayTest, MasksFadesLightAndTextShareOneDrawCall) {
    Show(R"(<Canvas/><SpriteRenderer size="200" color="#000080"/>
        <Object size="100 100"><RectMask/><CanvasGroup alpha="0.2"/>
            <Object angle="30"><SpriteRenderer sprite="solid/ff0000" size="160" additive="true"/></Object></Object>
        <Object at="0 200"><Text text="次 Ẫ"/></Object>
        <Object at="0 -200"><SpriteRenderer sprite="icons/gem"/></Object>)");
    // The mask ends at 50, so 44 is inside and 56 outside. Inside, red at alpha 0.2 adds 0x33 to
    // the blue, which keeps its 0x80.
    EXPECT_EQ(ColorAt(44, 0), "330080");
    EXPECT_EQ(ColorAt(56, 0), "000080");
    EXPECT_EQ(display.Stats().drawCalls, 1);
}

TEST_F(DisplayTest, ALargeDimBlendsLikeASmallOne) {
    Show(R"(<Canvas/><SpriteRenderer sprite="solid/ff0000" size="1280 720"/>
        <Object at="-320 0"><SpriteRenderer size="640 720" color="#0000ff 0.6"/></Object>
        <Object at="320 0"><SpriteRenderer size="20" color="#0000ff 0.6"/></Object>)");
    // Blue at 0.6 gives 0x99 and leaves 0.4 of the red, 0x66, whatever the size of the quad.
    EXPECT_EQ(ColorAt(-320, 0), "660099");
    EXPECT_EQ(ColorAt(320, 0), "660099");
}

TEST_F(DisplayTest, TheFirstFrameIsWholeWhenTheSceneIsSetUpMeanwhile) {
    AddContent("Early.xml", R"(<Object><Canvas/><SpriteRenderer sprite="solid/ff0000" size="100"/>
        <Object><SpriteRenderer size="20" color="#00ff00"/></Object></Object>)");
    // The scene is set up by a callback handed to the constructor, and the first Draw must already
    // show both pictures.
    Display early({.width = 640, .height = 360, .offscreen = true}, [this] {
        Instantiate({"Early"});
        Step();
    });
    early.Draw();
    EXPECT_EQ(ColorAt(early, 0, 0), "00ff00");
    EXPECT_EQ(ColorAt(early, 30, 0), "ff0000");
}

TEST_F(DisplayTest, FillsNothingBehindOpaqueTilesUntilTheyFade) {
    Object& root = Show(R"(<Object><SpriteRenderer sprite="solid/ff0000" size="1280 720"/></Object>
        <Object name="Front" at="37 0"><SpriteRenderer sprite="solid/0000ff" size="0 720" tiled="true"/></Object>)");
    // An overdraw of 1 means that each pixel is filled once, so the red behind the tiles is not
    // drawn at all.
    EXPECT_NEAR(display.Stats().overdraw, 1, 0.01f);
    for (int x = -640; x < 640; x += 2) ASSERT_EQ(ColorAt(x, 0), "0000ff") << x;

    // Once the tiles let light through, the red has to be drawn again: 0.8 of it is 0xcc, and 0.2
    // of the blue is 0x33.
    root.FindChild("Front")->Get<SpriteRenderer>().color.a = 0.2f;
    display.Draw();
    EXPECT_EQ(ColorAt(0, 0), "cc0033");
}

TEST_F(DisplayTest, KeepsItsTexturesBoundedAndBringsEvictedPicturesBack) {
    auto& renderer = Show(R"(<SpriteRenderer sprite="solid/000000"/>)").Get<SpriteRenderer>();
    for (const float side : {380.0f, 900.0f}) {
        for (int i = 0; i <= 100; ++i) {
            // The last round wraps to colour 0, whose picture has had 99 others drawn since. At
            // 900 units, 450 pixels, a hundred squares of four bytes a pixel would take 81 million
            // bytes, well over the limit below.
            const std::string color = fmt::format("{:06}", i % 100);
            renderer.sprite = {"solid/" + color};
            renderer.size = {side, side};
            display.Draw();
            ASSERT_EQ(ColorAt(0, 0), color);
        }
    }
    EXPECT_LT(display.Stats().textureBytes, 48u << 20);
}

TEST_F(DisplayTest, AMissingPictureIsOneFault) {
    // The name is set after Show has drawn, so both draws below meet the missing picture, and only
    // one fault may come of it.
    Show("<SpriteRenderer/>").Get<SpriteRenderer>().sprite = {"icons/none"};
    display.Draw();
    display.Draw();
    EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace vq
