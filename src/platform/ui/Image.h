#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace vq {

/// A picture over its object's rectangle, nine-sliced if the picture has borders. Without a sprite it is a plain
/// rectangle of its colour; on an object without a size it has the picture's own size.
class Image : public Drawable {
public:
    enum class Fit { Stretch, Contain, Cover };
    /// The side that a partial fill starts from; `Radial` goes clockwise from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Radial };

    static void describe(Schema<Image>& schema);

    void Draw(Painter& painter) override;

    Sprite sprite;
    Fit fit = Fit::Stretch;
    float fill = 1;  ///< Drawn as if clamped to 0..1.
    FillFrom fillFrom = FillFrom::Left;
    float lean = 0;         ///< How far the top leans to the right, as a share of the height.
    float borderScale = 1;  ///< Scales a nine-sliced picture's borders.
    bool grey = false;
    bool additive = false;
};

}  // namespace vq
