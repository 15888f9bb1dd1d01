#pragma once

#include <string>

#include "platform/skeleton/Rig.h"

namespace vq {

// The readers of a rig's files. Each throws a `ContentError` that names the file and the entry.

Rig ReadBones(const std::string& path);
void ReadSkins(Rig& rig, const std::string& folder);
void ReadAnimations(Rig& rig, const std::string& folder);

}  // namespace vq
