#pragma once

#include <string>
#include <string_view>

#include "platform/skeleton/Figure.h"

namespace vq {

/// A figure's pieces as SVG groups, with y pointing down from the floor. No `parts` means all of them.
std::string FigureSvg(const Rig& rig, const Skin& skin, const Figure& figure,
                      const std::vector<std::string>& parts = {});

/// The SVG of a picture "<kind>/<skin>", for a kind among the rig's portraits; empty when there is no such picture.
std::string PortraitSvg(std::string_view path);

}  // namespace vq
