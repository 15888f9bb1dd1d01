#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Event.h"

namespace vq {

enum class FetchStatus { Success, Failure };

/// The remote-configuration service. A getter answers nothing for a key that it lacks or cannot convert.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfig() = default;

    /// Raised on the main thread, between steps.
    Event<FetchStatus> fetched;

    virtual void Fetch() = 0;
    /// Makes the values of the last successful fetch the ones that the getters answer.
    virtual void Activate() = 0;
    /// What the getters answer for a key that no activated fetch has brought.
    virtual void SetDefaults(Values defaults) = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;

    std::optional<long> GetLong(std::string_view key) const;
    std::optional<double> GetDouble(std::string_view key) const;
    std::optional<bool> GetBool(std::string_view key) const;
};

}  // namespace vq
