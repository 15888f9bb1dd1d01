#pragma once

#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

/// What the tooltips share: a bubble beside a point of the canvas, which closes after a while or when told to.
class Bubble : public Component {
public:
    static void describe(Schema<Bubble>& schema);

    void OnClose();

protected:
    /// How the bubble lies on one side of its point.
    struct Side {
        float rise;
        float backgroundY;
        bool isFlipped;
    };

    /// Keeps the bubble's middle within `reach` of the canvas's. With a `hideTime` of 0 it stays until closed.
    void Open(Vec2 point, float reach, Side side, Action hide, float hideTime) {
        Open(point, -reach, reach, side, std::move(hide), hideTime);
    }
    /// Keeps the bubble's middle between `left` and `right`. A bubble drawn smaller keeps its tail on the point.
    void Open(Vec2 point, float left, float right, Side side, Action hide, float hideTime);
    float HalfCanvasWidth() const { return object().LocalRect().Size().x / 2; }

    Ref<Object> rtfToolTip;
    Ref<Object> rtfBg;

private:
    Ref<Object> tail;
    Action onHide;
};

}  // namespace vq
