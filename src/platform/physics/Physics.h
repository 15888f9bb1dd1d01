// Shape queries. They see this step's moves, skip what is not live, and answer with a snapshot.
#pragma once

#include <optional>

#include "platform/physics/Collider.h"

namespace vq::physics {

struct Contact {
    Ref<Collider> collider;
    Vec2 point;          ///< For an overlap, the collider's point nearest to the query's centre.
    float distance = 0;  ///< Along a ray.
};

using Contacts = std::vector<Contact>;

Contacts OverlapBox(Vec2 centre, Vec2 size, float degrees, LayerMask mask);
Contacts OverlapCircle(Vec2 centre, float radius, LayerMask mask);

/// Nearest first. A collider that the ray starts in is hit at distance 0, unless it is on the `caster`.
Contacts Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask, const Object* caster = nullptr);

}  // namespace vq::physics
