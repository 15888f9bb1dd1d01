#pragma once

#include "platform/text/TextLayout.h"

namespace vq {

class Painter;

/// Paints every shadow, then every outline, then every letter, so that no outline cuts into a neighbour.
void PaintText(const Painter& painter, const TextLayout& layout, FontWeight weight, const TextLook& look, Color color);

}  // namespace vq
