// Drawing the game to PNG files.
#include <SDL_image.h>

#include "platform/render/Display.h"
#include "tools/playtest/Registry.h"

namespace vq {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kSheetWidth = 1920;
constexpr int kMostFrames = 100;

// Takes ownership of what an SDL call returned. Null means that the call failed, and the command
// then fails with SDL's own reason.
Surface Checked(SDL_Surface* surface) {
    if (!surface) FailCommand("{}", SDL_GetError());
    return {surface, SDL_FreeSurface};
}

std::filesystem::path WithItsFolder(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    return file;
}

Surface Capture(Playtest& game) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "frame.png";
    game.Screen().Screenshot(file);
    // The stretch in `strip` needs both surfaces in one 32-bit format, so each frame is converted
    // to that of the sheet. The loaded picture is freed once the conversion is done.
    return Checked(SDL_ConvertSurfaceFormat(Checked(IMG_Load(file.c_str())).get(), SDL_PIXELFORMAT_RGB888, 0));
}

}  // namespace

PLAYTEST_COMMAND(screenshot, "screenshot FILE") {
    game.Screen().Screenshot(WithItsFolder(arguments.Rest()));
}

PLAYTEST_COMMAND(strip, "strip FILE FRAMES SECONDS") {
    const std::string file = arguments.Word();
    const int frames = ToInt(arguments.Number());
    const float seconds = arguments.Seconds();
    if (frames < 2 || frames > kMostFrames) arguments.Reject("a strip has from 2 to 100 frames");

    // As near to a square as the count allows: 10 frames give 4 columns, 480 pixels wide each, and
    // (10 + 3) / 4 = 3 rows.
    const int columns = ToInt(std::ceil(std::sqrt(frames)));
    const int width = kSheetWidth / columns;
    const int height = ToInt(static_cast<float>(width) * game.options.screenSize.y / game.options.screenSize.x);
    const int rows = (frames + columns - 1) / columns;
    const Surface sheet =
        Checked(SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, rows * height, 32, SDL_PIXELFORMAT_RGB888));
    for (int frame = 0; frame < frames; ++frame) {
        // The first frame is taken at once and the last when the time is up: 5 frames over 2
        // seconds are half a second apart.
        if (frame > 0) game.Wait(seconds / static_cast<float>(frames - 1));
        // One pixel is left free on each side, which draws a dark line between frames. Frame 5 of
        // 4 columns falls in column 1 of row 1.
        const SDL_Rect cell{frame % columns * width + 1, frame / columns * height + 1, width - 2, height - 2};
        SDL_SoftStretchLinear(Capture(game).get(), nullptr, sheet.get(), &cell);
    }
    if (IMG_SavePNG(sheet.get(), WithItsFolder(file).c_str()) != 0) FailCommand("{}", SDL_GetError());
}

}  // namespace vq
