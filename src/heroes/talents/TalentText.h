#pragma once

#include <string>

#include "data/Enums.h"

/// How a talent is put into words, in the current language. `value` is the talent table's.
namespace vq::talent_text {

std::string Title(ETalent talent);
/// What the talent does, without a figure.
std::string Info(ETalent talent);
/// The figure that the player meets in a fight, with its unit: "33%", "4.8s".
std::string Figure(ETalent talent, float value);
/// A sentence around that figure.
std::string Description(ETalent talent, float value);

}  // namespace vq::talent_text
