#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/device/DateTime.h"

namespace vq {

inline constexpr std::string_view kApplicationName = "Velquor";

/// The numbers under which languages are stored.
enum class SystemLanguage { English = 10, Japanese = 22, Portuguese = 28, Spanish = 34, Vietnamese = 39 };

enum class Haptic { Light, Medium, Heavy };

/// What the game knows of the machine. Until a host says otherwise it is a simulated one, the same in every run.
class Device {
public:
    std::string identifier = "00000000000000000000000000000000";
    SystemLanguage systemLanguage = SystemLanguage::English;
    /// Where the game keeps its files; empty when it keeps none.
    std::filesystem::path dataFolder;
    Vec2 screenSize{1280, 720};  ///< In pixels.
    bool hasFocus = true;
    bool quitRequested = false;

    Event<Haptic> onVibrate;
    Event<const std::string&> onOpenUrl;

    /// The local date and time.
    DateTime Now() const;
    DateTime UtcNow() const;
    /// How far local time is ahead of universal time, summer time included.
    TimeSpan ZoneOffset() const;
    /// Sets a simulated clock, which goes on with the steps, showing local time `now` in the given zone.
    void SetClock(DateTime now, TimeSpan zone = {});
    /// Moves the simulated clock to another zone, as a traveller or the end of summer time does: universal time goes
    /// on.
    void SetZone(TimeSpan zone) { simulatedZone = zone; }
    void UseSystemClock() { simulatedStart.reset(); }

    void Vibrate(Haptic strength) { onVibrate(strength); }
    void OpenUrl(const std::string& url) { onOpenUrl(url); }
    /// Leaves the game cleanly once the running step is over.
    void Quit() { quitRequested = true; }

private:
    /// What the simulated clock read at the first step, in universal time.
    std::optional<DateTime> simulatedStart = DateTime::From(2027, 1, 5, 12);
    TimeSpan simulatedZone;
};

Device& ThisDevice();

}  // namespace vq
