/*
 * Drives a `Host` from an SDL window. Each pass of the loop polls the events, turns them into
 * calls on `Input`, the host or the device, runs the engine steps that the pacer finds due, and
 * then draws or sleeps. An open console sees each event first and can keep it from the game.
 * Pointer positions become canvas units, centred and with y upwards, before they are queued.
 */
#include "platform/device/GameWindow.h"

#include <SDL.h>

#include <ctime>
#include <thread>

#include "platform/console/DebugOptions.h"
#include "platform/device/StepPacer.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/storage/Preferences.h"

namespace vq {
namespace {

// The id under which the mouse is queued, beside those that SDL gives to touches.
constexpr long kMouseFinger = -1;

/// Unlike the steady clock, this one goes on while the machine is suspended.
double WallSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// From fractions of the window, counted from its top left corner.
Vec2 ToCanvas(float x, float y) {
    // The middle (0.5, 0.5) becomes (0, 0). The top left corner (0, 0) becomes minus half the
    // width and plus half the height, as y is counted downwards in the window and upwards on the
    // canvas.
    return Vec2{x - 0.5f, 0.5f - y} * Shared<ScreenShape>().CanvasSize();
}

}  // namespace

GameWindow::GameWindow(Host& host, bool fullscreen, bool debugConsole)
    : host(host), display({.title = std::string(kApplicationName), .fullscreen = fullscreen}, [&] {
          Shared<DebugOptions>().shortcutKeys = debugConsole;
          host.engine.Step();
      }) {
    // Otherwise SDL would report a touch as a mouse click too, and one finger would press twice
    // under two ids.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window into focus also count as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An input method would swallow the fight's keys.
    debugConsole ? void(console.emplace(display)) : SDL_StopTextInput();
}

void GameWindow::Run() {
    // Comes before the first picture because it also hands the window's real pixel size to the
    // host.
    HandleEvents();
    Draw();
    LogDebug("The first frame is up.");

    StepPacer pacer;
    double lastFrame = WallSeconds();
    double lastStep = lastFrame;
    while (!ThisDevice().quitRequested) {
        HandleEvents();
        const double now = WallSeconds();
        const int steps = pacer.StepsDue(now - std::exchange(lastFrame, now));
        // `lastFrame` moves on with each pass, `lastStep` only when a step runs, so a pass without
        // steps leaves its time to the next one. When two steps are due, the first is given all
        // the time since the last step and the second 0.
        for (int i = 0; i < steps; ++i) host.engine.Step(now - std::exchange(lastStep, now));
        steps > 0 ? Draw() : std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsToNextStep()));
    }
    // Reached only between passes: a quit requested in a step still lets the pass finish its steps
    // and its drawing.
    host.Quit();
}

void GameWindow::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (!console || !console->Consume(event)) Handle(event);
    }
    // A size of zero is not passed on, so the host keeps the last usable one.
    if (const Vec2 pixels = display.PixelSize(); pixels.x > 0 && pixels.y > 0) host.SetScreenSize(pixels);
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return ThisDevice().Quit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) host.SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) host.SetFocus(false);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Shared<Input>().SetKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        default: return HandlePointer(event);
    }
}

void GameWindow::HandlePointer(const SDL_Event& event) {
    Input& input = Shared<Input>();
    // `SDL_Event` is a union. Binding these references reads nothing, and each case below uses
    // only the member that fits its type.
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const SDL_MouseButtonEvent& click = event.button;
    switch (event.type) {
        // SDL gives touches as fractions of the window already, while the mouse comes in window
        // coordinates and needs `MouseToCanvas`.
        case SDL_FINGERDOWN: return input.Press(touch.fingerId, ToCanvas(touch.x, touch.y), true);
        case SDL_FINGERMOTION: return input.Move(touch.fingerId, ToCanvas(touch.x, touch.y));
        case SDL_FINGERUP: return input.Release(touch.fingerId, ToCanvas(touch.x, touch.y));
        case SDL_MOUSEMOTION: return input.Move(kMouseFinger, MouseToCanvas(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (click.button == SDL_BUTTON_LEFT) input.Press(kMouseFinger, MouseToCanvas(click.x, click.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (click.button == SDL_BUTTON_LEFT) input.Release(kMouseFinger, MouseToCanvas(click.x, click.y));
            return;
        case SDL_MOUSEWHEEL:
            return input.Wheel(MouseToCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    }
}

void GameWindow::Draw() {
    // Stands ahead of the minimised check, so that the title follows the store's state even when
    // nothing is drawn.
    if (const std::string& problem = Prefs().Problem(); problem != problemShown) {
        problemShown = problem;
        const std::string title = fmt::format("{}{}{}", kApplicationName, problem.empty() ? "" : ": ", problem);
        SDL_SetWindowTitle(display.Window(), title.c_str());
    }
    if (SDL_GetWindowFlags(display.Window()) & SDL_WINDOW_MINIMIZED) return;
    Guarded([this] { display.Draw(); });
    if (console) console->Draw();
    display.Present();
}

Vec2 GameWindow::MouseToCanvas(int x, int y) const {
    int width = 1, height = 1;
    // Window units can differ from pixels on a scaled display, so `PixelSize` would be the wrong
    // divisor for the mouse. In a window 1280 wide, x = 320 gives 0.25, a quarter of the canvas
    // left of its centre.
    SDL_GetWindowSize(display.Window(), &width, &height);
    return ToCanvas(static_cast<float>(x) / static_cast<float>(width),
                    static_cast<float>(y) / static_cast<float>(height));
}

}  // namespace vq
