/*
 * Converts the text that GetString answers into numbers and truth values, so that an
 * implementation supplies only the text lookup.
 */
#include "platform/services/RemoteConfig.h"

#include "platform/core/Strings.h"

namespace vq {

std::optional<long> RemoteConfig::GetLong(std::string_view key) const {
    return ParseNumber<long>(GetString(key).value_or(""));
}

std::optional<double> RemoteConfig::GetDouble(std::string_view key) const {
    const auto number = ParseNumber<double>(GetString(key).value_or(""));
    // An infinity or a NaN is answered as nothing, so callers get only finite numbers.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> RemoteConfig::GetBool(std::string_view key) const {
    const std::string text = AsciiLower(GetString(key).value_or(""));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return {};
}

}  // namespace vq
