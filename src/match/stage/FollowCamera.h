#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Makes a layer of scenery seem distant by letting it go along with the camera. The layer's origin is its horizon.
class FollowCamera : public Component {
public:
    static void describe(Schema<FollowCamera>& schema);

    void Awake() override;
    void LateUpdate() override;

private:
    float ratio = 0;  ///< The share that it takes of the camera's x, and of its zoom: 1 stands still on the screen.
    float rise = 0;   ///< The share that it takes of the camera's climb, once that leaves the floor.
    float horizon = 0;
    Vec2 restScale;
};

}  // namespace vq
