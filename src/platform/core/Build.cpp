/*
 * Answers with two macros that must be defined when this compiles.
 */
#include "platform/core/Build.h"

namespace vq {

std::string_view Version() {
    return VELQUOR_VERSION;
}

std::string_view SourceFolder() {
    return VELQUOR_SOURCE_DIR;
}

}  // namespace vq
