#pragma once

#include <string>

#include "platform/skeleton/Figure.h"

namespace vq {

class Pictures;

/// A figure's pieces as SVG groups, with y pointing down from the floor. No `parts` means all of them.
std::string FigureSvg(const Rig& rig, const Skin& skin, const Figure& figure,
                      const std::vector<std::string>& parts = {});

/// The SVG of one of the fighter rig's portraits; empty when there is no such kind or skin.
std::string PortraitSvg(std::string_view kind, std::string_view skin);

/// Makes "portrait/<skin>", "face/<skin>" and "figure/<skin>" pictures like any other.
void AddPortraitSources(Pictures& pictures);

}  // namespace vq
