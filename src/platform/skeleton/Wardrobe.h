#pragma once

#include "platform/render/Painter.h"
#include "platform/skeleton/Figure.h"

namespace vq {

/// The pictures of one skin, in its colours, ready to be drawn on a figure.
class Wardrobe {
public:
    Wardrobe(const Rig& rig, const Skin& skin);

    void Draw(const Painter& painter, const Figure& figure, const Paint& paint) const;
    /// By slot, then by variant; a slot that the skin leaves bare has none.
    const std::vector<std::vector<Sprite>>& Sprites() const { return sprites; }

private:
    const Rig* rig;
    std::vector<std::vector<Sprite>> sprites;
};

}  // namespace vq
