#pragma once

#include <array>
#include <string>

#include "platform/core/Event.h"

namespace vq {

enum class AdKind { Interstitial, Rewarded };
enum class AdError { NoFill, NotReady, DisplayFailed };

struct AdInfo {
    double revenue = 0;  ///< In US dollars.
    std::string network;
    std::string adUnit;
    std::string placement;
};

/// What happens to the advertisements of one kind.
struct AdEvents {
    Event<> loaded;
    Event<AdError> loadFailed;
    Event<> displayed;
    Event<AdError> displayFailed;
    Event<> clicked;
    Event<> rewarded;
    Event<> hidden;
    Event<const AdInfo&> revenuePaid;
};

/// The advertising mediation service. Its events come between steps, never from inside a call.
class Advertising {
public:
    virtual ~Advertising() = default;

    Event<> initialized;
    AdEvents& Events(AdKind kind) { return events[static_cast<size_t>(kind)]; }

    virtual void Initialize(std::string_view key) = 0;
    virtual void Load(AdKind kind, std::string_view adUnit) = 0;
    virtual bool IsReady(AdKind kind, std::string_view adUnit) const = 0;
    virtual void Show(AdKind kind, std::string_view adUnit) = 0;

private:
    std::array<AdEvents, 2> events;
};

struct AdRevenue {
    std::string source;
    std::string currency;
    AdInfo ad;
};

/// The service that is told what each advertisement earned.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace vq
