#pragma once

#include <map>
#include <string>

#include "data/stats/CharacterInfo.h"

namespace vq {

/// For whoever renames an animation: which of these stat assets, by name, use it in a skill move.
/// The answer reads like "Tavri_beam/Orla_ultras/".
std::string CheckAnimMiss(std::string_view strAnimMiss, const std::map<std::string, CharacterInfo>& characterInfos);

}  // namespace vq
