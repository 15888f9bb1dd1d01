#pragma once

#include "platform/render/Painter.h"
#include "platform/skeleton/Figure.h"

namespace vq {

/// The pictures of one skin, in its colours, ready to be drawn on a figure.
class Wardrobe {
public:
    Wardrobe(const Rig& rig, const Skin& skin);

    /// `flash` is added to each piece as light.
    void Draw(const Painter& painter, const Figure& figure, const Paint& paint, Color flash = {0, 0, 0, 0}) const;
    /// The box around the pieces and the figure's origin.
    Rect Bounds(const Figure& figure) const;
    const Sprite& Streak() const { return streak; }
    /// Every picture that the skin can show.
    std::vector<Sprite> All() const;

private:
    const Rig* rig;
    std::vector<std::vector<Sprite>> sprites;  ///< By slot, then by variant; a bare slot has none.
    Sprite streak;
};

}  // namespace vq
