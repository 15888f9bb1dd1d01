#pragma once

#include <optional>

#include "platform/console/DebugConsole.h"
#include "platform/device/Desktop.h"
#include "platform/device/Host.h"
#include "platform/render/Display.h"

namespace vq {

/// Runs a host in a real window: feeds it the player's input, steps it 60 times a second, and draws it.
class GameWindow {
public:
    /// Runs the first step while the window opens. Throws a `DisplayError` when there is no display.
    GameWindow(Host& host, bool fullscreen, bool debugConsole);

    /// Returns after a clean quit.
    void Run();

private:
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void Draw();
    Vec2 MouseToCanvas(int x, int y) const;

    Host& host;
    Display display;
    Desktop desktop;
    std::optional<DebugConsole> console;
    std::string problemShown;
};

}  // namespace vq
