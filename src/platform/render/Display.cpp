/*
 * Opens SDL's video, a window and an OpenGL renderer, and draws the scene through them. `Parts`
 * holds all the state; while the window opens, a second thread may set up the scene and walk it
 * once for its pictures. A drawing walks the scene into a draw list, records what that took and
 * submits the list to the renderer. The result reaches the window with `Present`, while a
 * screenshot draws anew and reads the pixels back.
 */
#include "platform/render/Display.h"

#include <SDL_image.h>

#include <chrono>
#include <future>

#include "platform/render/ScenePass.h"
#include "platform/render/backend/Frame.h"

namespace vq {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// SDL keeps its errors by thread, so this has to run on the thread where the call failed.
[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL's video subsystem, for as long as this lives.
class Video {
public:
    explicit Video(bool offscreen) {
        // Override priority makes this win over a driver named in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Read before the reset below. It also holds for a driver named in the environment, and
        // one that was asked for is accepted even if it shows nothing.
        const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) Fail(kNoDisplay);

        // Left to itself, SDL falls back on a driver whose windows nobody can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (chosen || (driver != "offscreen" && driver != "dummy")) return;
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // stopped by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError(fmt::format("{} (neither DISPLAY nor WAYLAND_DISPLAY leads to one)", kNoDisplay));
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

private:
    static constexpr std::string_view kNoDisplay = "There is no display to open a window on";
};

Owned<SDL_Window> OpenWindow(const DisplayOptions& options) {
    Uint32 flags = SDL_WINDOW_OPENGL;
    // With high DPI the window may have more pixels than its width and height say, which is why
    // `PixelSize` asks the renderer.
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The versions that SDL's renderer asks for, or it would close the window and open another.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) Fail("The window could not be opened");
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, 480, 270);
    return {window, SDL_DestroyWindow};
}

Owned<SDL_Renderer> OpenRenderer(SDL_Window* window, const DisplayOptions& options) {
    // SDL's own software renderer has no premultiplied blending; OpenGL in software does.
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | (options.vsync && !options.offscreen ? SDL_RENDERER_PRESENTVSYNC : 0);
    // Nothing here needs SDL's shaders, and compiling them all delays the first frame.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) Fail("OpenGL could not be started");
    return {renderer, SDL_DestroyRenderer};
}

}  // namespace

struct Display::Parts {
    Parts(const DisplayOptions& options, const std::function<void()>& setUpScene) : offscreen(options.offscreen) {
        std::future<void> rehearsal;
        // The frame belongs to this thread until `get` below returns. If opening the window
        // throws, the future's destructor still waits for the thread, so the members and arguments
        // that it uses outlive it.
        if (setUpScene) rehearsal = std::async(std::launch::async, [&] { Rehearse(options, setUpScene); });
        video.emplace(offscreen);
        window = OpenWindow(options);
        renderer = OpenRenderer(window.get(), options);
        // Passes on whatever the set-up threw, and hands the frame back before the renderer is
        // attached to it.
        if (rehearsal.valid()) rehearsal.get();
        frame.stamps.Attach(renderer.get());
    }

    void Rehearse(const DisplayOptions& options, const std::function<void()>& setUpScene) {
        setUpScene();
        // The size of a full screen is not known yet.
        if (!options.fullscreen) Walk({float(options.width), float(options.height)}, true);
    }

    // Needs no renderer, so it can run in the rehearsal before there is one.
    void Walk(Vec2 size, bool exact) {
        frame.size = size;
        frame.stamps.BeginFrame(size, exact);
        frame.list.Begin(size);
        DrawScene(frame);
    }

    void Draw(Vec2 size, bool exact) {
        const auto start = std::chrono::steady_clock::now();
        Walk(size, exact);
        frame.stamps.Settle();
        frame.list.Finish();
        // Stops the clock before `Submit`, so the renderer's work is not counted.
        const std::chrono::duration<double> building = std::chrono::steady_clock::now() - start;
        stats = {frame.list.DrawCalls(), frame.list.Triangles(), frame.list.Overdraw(), building.count(),
                 frame.stamps.Bytes()};
        frame.list.Submit(renderer.get());
    }

    bool offscreen;
    // The order matters: members are destroyed from the last to the first, so the renderer goes
    // before its window, and both before SDL's video stops.
    std::optional<Video> video;
    Owned<SDL_Window> window{nullptr, nullptr};
    Owned<SDL_Renderer> renderer{nullptr, nullptr};
    Frame frame;
    FrameStats stats;
};

Display::Display(const DisplayOptions& options, const std::function<void()>& setUpScene)
    : parts(std::make_unique<Parts>(options, setUpScene)) {}

Display::~Display() = default;

void Display::Draw() {
    parts->Draw(PixelSize(), parts->offscreen);
}

void Display::Present() {
    SDL_RenderPresent(Renderer());
}

void Display::Screenshot(const std::filesystem::path& file) {
    const Vec2 size = PixelSize();
    // Read back before any `Present`, after which the back buffer's contents are undefined.
    parts->Draw(size, true);
    const Owned<SDL_Surface> shot(
        SDL_CreateRGBSurfaceWithFormat(0, ToInt(size.x), ToInt(size.y), 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!shot || SDL_RenderReadPixels(Renderer(), nullptr, shot->format->format, shot->pixels, shot->pitch) != 0) {
        Fail("The screen could not be read");
    }
    if (IMG_SavePNG(shot.get(), file.c_str()) != 0) Fail(fmt::format("{} could not be written", file.string()));
}

Vec2 Display::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Renderer(), &width, &height);
    // A failed query leaves zeros, which become 1 by 1, so no frame or surface is asked for with
    // an empty size.
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}

const FrameStats& Display::Stats() const {
    return parts->stats;
}

SDL_Window* Display::Window() const {
    return parts->window.get();
}

SDL_Renderer* Display::Renderer() const {
    return parts->renderer.get();
}

}  // namespace vq
