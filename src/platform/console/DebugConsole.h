#pragma once

union SDL_Event;

namespace vq {

class Display;

/// An overlay with the log and the `DebugOptions`. F1 shows and hides it.
class DebugConsole {
public:
    explicit DebugConsole(Display& display);
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;
    ~DebugConsole();

    /// Answers whether the event was meant for the console, so that the game should not see it.
    bool Consume(const SDL_Event& event);
    void Draw();

private:
    Display& display;
    bool shown = true;
};

}  // namespace vq
