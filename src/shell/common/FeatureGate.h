#pragma once

#include <string>

namespace vq {

/// What opens as the campaign goes on.
enum class Feature { Talents, Tournament, BossMode };

bool IsOpen(Feature feature);
/// Says which level opens a feature.
std::string LockedMessage(Feature feature);
/// Answers whether a feature is open. When it is not, says so and offers the way to the campaign.
bool PassGate(Feature feature);

}  // namespace vq
