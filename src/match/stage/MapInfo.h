#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// A stage's bounds, in world units, and where the fighters start. It sits on the root of every stage template.
class MapInfo : public Component {
public:
    static constexpr const char* kTag = "MAP";

    static void describe(Schema<MapInfo>& schema);

    /// The stage of the scene. Throws when there is none.
    static MapInfo& Current();

    float left = 0;
    float right = 0;
    float sky = 0;
    float ground = 0;
    Ref<Object> p1SpawmPoint;
    Ref<Object> p2SpawmPoint;
};

}  // namespace vq
