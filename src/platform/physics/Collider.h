#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace vq {

/// A set of physics layers. Content makes up their names: `layer="Hero"`, `opMask="Enemy EnemySkill"`.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask FromText(std::string_view names);

    bool Meets(LayerMask other) const { return (bits & other.bits) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// A shape that queries can find while it is live. It follows its object's place, angle and scale; its tag is the
/// object's.
class Collider : public Component {
public:
    static void describe(Schema<Collider>& schema);

    /// The live colliders, in the order in which they were enabled.
    static const Refs<Collider>& Live();

    void OnEnable() override;
    void OnDisable() override;

    LayerMask layer;
    Vec2 offset;
};

class BoxCollider : public Collider {
public:
    static void describe(Schema<BoxCollider>& schema);

    Vec2 size{1, 1};
};

class CircleCollider : public Collider {
public:
    static void describe(Schema<CircleCollider>& schema);

    float radius = 1;
};

}  // namespace vq
