#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Lines up its object's active children by their sizes, each step while it is enabled.
class Layout : public Component {
public:
    enum class Flow { Row, Column, Grid };

    static void describe(Schema<Layout>& schema);

    void Arrange();

    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

    Flow flow = Flow::Row;
    int columns = 1;  ///< For a grid.
    Vec2 spacing;
    Vec2 padding;
    Vec2 align{0.5f,
               0.5f};  ///< Where the block sits in the rectangle, and a short row in the block: 0 is left and bottom.
    bool fit = false;  ///< Sizes the object to the block, as the content of a scroll view needs.
    /// For a grid: as few rows as the columns allow, sharing the items evenly, the first rows taking one more.
    bool balanced = false;
    /// Scales the object down, never up, so that the block fits the rectangle that its size gives in the parent.
    /// The layout then owns the object's scale.
    bool shrink = false;
};

}  // namespace vq
