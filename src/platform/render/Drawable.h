#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace vq {

class Painter;

/// The world's sorting layers, back to front.
enum class SortingLayer { BG, Default, Effects, Foreground };

/// A component that is seen. Under a canvas it is drawn in hierarchy order; in the world by layer, then by order.
class Drawable : public Component {
public:
    static void describe(Schema<Drawable>& schema);

    /// Paints in the object's own coordinates. Drawing must never change play.
    virtual void Draw(Painter& painter) = 0;

    Color color;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

}  // namespace vq
