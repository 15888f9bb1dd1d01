#pragma once

#include <future>
#include <map>

#include "platform/services/RemoteConfig.h"

namespace vq {

/// Remote configuration from an optional JSON object in the data folder, read on a worker thread.
class LocalRemoteConfig : public RemoteConfig {
public:
    static constexpr const char* kFile = "remote.json";

    /// Has every fetch end at the very next poll, which makes a run repeatable.
    bool waitsForFetch = true;

    void Fetch() override;
    void Activate() override;
    void SetDefaults(Values values) override { defaults = std::move(values); }
    std::optional<std::string> GetString(std::string_view key) const override;

    /// Makes a value active at once; it stays until a fetch brings the same key.
    void Set(const std::string& key, std::string value) { active[key] = std::move(value); }
    /// Raises `fetched` when the worker is done. Called between steps.
    void Poll();

private:
    std::future<std::optional<Values>> fetching;
    Values latest;
    Values active;
    Values defaults;
};

}  // namespace vq
