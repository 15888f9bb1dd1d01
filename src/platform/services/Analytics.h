#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/device/DateTime.h"

namespace vq {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, long, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// The analytics service: events with parameters, and facts about the player.
class Analytics {
public:
    enum class Status { Checking, Available, Unavailable };

    static constexpr const char* kLoginEvent = "login";
    static constexpr const char* kSignUpMethodProperty = "sign_up_method";

    virtual ~Analytics() = default;

    /// Checks that the service can run. Ask again each step until it no longer says `Checking`.
    virtual Status CheckDependencies() = 0;
    /// Nothing is recorded until this is switched on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(TimeSpan timeout) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace vq
