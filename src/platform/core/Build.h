#pragma once

#include <string_view>

namespace vq {

/// The application's version, such as "1.0.0".
std::string_view Version();

/// The checkout that this program was built from.
std::string_view SourceFolder();

}  // namespace vq
