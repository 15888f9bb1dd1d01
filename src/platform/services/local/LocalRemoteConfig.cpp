/*
 * Reads settings from a JSON file on a worker thread and serves them as text. Fetch starts the
 * worker, Poll collects its result into latest, and Activate copies that into active, where
 * GetString looks before it turns to the defaults.
 */
#include "platform/services/local/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "platform/storage/Files.h"

namespace vq {
namespace {

/// No file means no values; a malformed one fails the fetch.
std::optional<LocalRemoteConfig::Values> ReadValues(const std::filesystem::path& folder) {
    const auto text = folder.empty() ? std::nullopt : ReadFile(folder / LocalRemoteConfig::kFile);
    // Exceptions are switched off here: malformed text gives a discarded value, which fails the
    // object test below.
    const auto json = nlohmann::ordered_json::parse(text.value_or("{}"), nullptr, false);
    if (!json.is_object()) return {};
    LocalRemoteConfig::Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        // Numbers and booleans become text such as 5 or true, which the typed getters convert
        // back. Nulls, arrays and nested objects are skipped.
        if (value.is_number() || value.is_boolean()) values[key] = value.dump();
    }
    return values;
}

}  // namespace

void LocalRemoteConfig::Fetch() {
    // The future stays valid until Poll takes its result, so a fetch asked for meanwhile starts no
    // second worker.
    if (!fetching.valid()) fetching = std::async(std::launch::async, ReadValues, ThisDevice().dataFolder);
}

void LocalRemoteConfig::Activate() {
    // Merges rather than replaces: active keys that the fetch lacks keep their values.
    for (const auto& [key, value] : latest) Set(key, value);
}

std::optional<std::string> LocalRemoteConfig::GetString(std::string_view key) const {
    if (const auto found = active.find(key); found != active.end()) return found->second;
    if (const auto found = defaults.find(key); found != defaults.end()) return found->second;
    return std::nullopt;
}

void LocalRemoteConfig::Poll() {
    if (!fetching.valid()) return;
    if (!waitsForFetch && fetching.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Blocks until the worker ends if waitsForFetch is set. Taking the result also invalidates the
    // future, so a handler of fetched can start the next fetch.
    const std::optional<Values> values = fetching.get();
    if (values) {
        latest = *values;
    } else {
        LogError("{} is not a JSON object, and is ignored", (ThisDevice().dataFolder / kFile).string());
    }
    fetched(values ? FetchStatus::Success : FetchStatus::Failure);
}

}  // namespace vq
