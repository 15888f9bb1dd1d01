#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vq {

using PlayJson = nlohmann::ordered_json;

/// One line of JSON, whatever bytes its texts hold.
inline std::string OneLine(const PlayJson& json) {
    return json.dump(-1, ' ', false, PlayJson::error_handler_t::replace);
}

}  // namespace vq
