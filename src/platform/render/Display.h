#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace vq {

/// There is nothing to draw on, or a screenshot could not be written. The message is meant for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title = "Velquor";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  ///< No window: needs no display, and every frame is complete.
    bool vsync = true;
};

/// What the last frame took.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    float overdraw = 0;       ///< Pixels filled, in screens.
    double buildSeconds = 0;  ///< Walking the scene and making the draw list.
    std::size_t textureBytes = 0;
};

/// The resizable window, or an offscreen target, that the scene is drawn on. Starts and stops SDL's video.
/// It may outlive an engine, and headless play needs none.
class Display {
public:
    /// Throws a `DisplayError` when there is no display. Starting OpenGL is slow, so `setUpScene` runs beside it on
    /// another thread, and the pictures of the scene that it leaves are begun there too.
    explicit Display(const DisplayOptions& options = {}, const std::function<void()>& setUpScene = {});
    ~Display();

    /// Draws the current scene. The debug console draws between this and `Present`.
    void Draw();
    void Present();
    /// Draws the current scene, waiting for every picture, and writes it as a PNG.
    void Screenshot(const std::filesystem::path& file);

    Vec2 PixelSize() const;
    const FrameStats& Stats() const;
    SDL_Window* Window() const;
    SDL_Renderer* Renderer() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

}  // namespace vq
