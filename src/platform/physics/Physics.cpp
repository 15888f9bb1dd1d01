/*
 * Answers overlap and ray queries by testing the live colliders one after another, using Box2D for
 * its geometry alone, with no Box2D world. Each collider is turned into a Shape from its object's
 * current transform at the moment of the query, so there is nothing to keep in step, and the cost
 * grows with the number of colliders.
 */
#include "platform/physics/Physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace vq::physics {
namespace {

b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

/// A box or a circle, placed in the world.
class Shape {
public:
    // A mirrored object has a negative scale. Without the abs, the clamp in Nearest would get its
    // limits the wrong way round.
    Shape(Vec2 centre, Vec2 size, float degrees)
        : centre(centre), half{std::abs(size.x) / 2, std::abs(size.y) / 2}, degrees(degrees), isBox(true) {
        box.SetAsBox(half.x, half.y);
    }

    // The circle's own centre stays at 0, because Place supplies the position.
    Shape(Vec2 centre, float radius) : centre(centre) { circle.m_radius = std::abs(radius); }

    static Shape Of(const Collider& collider) {
        const Object& object = collider.object();
        const Vec2 centre = object.WorldMatrix() * collider.offset, scale = object.WorldScale();
        if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
            return {centre, box->size * scale, object.WorldAngle()};
        // A circle stays a circle under uneven scale and takes the larger axis: radius 2 at scale
        // (1, -3) becomes 6.
        return {centre,
                static_cast<const CircleCollider&>(collider).radius * std::max(std::abs(scale.x), std::abs(scale.y))};
    }

    Vec2 Centre() const { return centre; }

    bool Overlaps(const Shape& other) const {
        return b2TestOverlap(&Form(), 0, &other.Form(), 0, Place(), other.Place());
    }

    Vec2 Nearest(Vec2 point) const {
        if (!isBox) return MoveTowards(centre, point, circle.m_radius);
        // Turned into the box's own axes, the nearest point is a plain clamp: with halves (2, 1),
        // (5, 0.5) becomes (2, 0.5). A point inside stays where it is.
        const Vec2 local = (point - centre).Rotated(-degrees);
        return centre +
               Vec2{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y)}.Rotated(degrees);
    }

    /// The fraction of the way at which a segment first touches this.
    std::optional<float> Cast(Vec2 from, Vec2 to) const {
        // Box2D's rays miss a shape that they start in.
        if (Form().TestPoint(Place(), ToBox2d(from))) return 0.0f;
        b2RayCastOutput hit{};
        // A segment without length has no direction to cast in, so it can only hit what it starts
        // in.
        if (from == to || !Form().RayCast(&hit, {ToBox2d(from), ToBox2d(to), 1}, Place(), 0)) return {};
        return hit.fraction;
    }

private:
    // The cast gives both branches a common type, which the two shape classes lack by themselves.
    const b2Shape& Form() const { return isBox ? static_cast<const b2Shape&>(box) : circle; }
    b2Transform Place() const { return {ToBox2d(centre), b2Rot(degrees * kRadiansPerDegree)}; }

    Vec2 centre;
    Vec2 half;
    float degrees = 0;
    bool isBox = false;
    b2PolygonShape box;
    b2CircleShape circle;
};

bool IsSought(const Ref<Collider>& collider, LayerMask mask) {
    return collider->layer.Meets(mask) && collider->object().IsActive();
}

Contacts Overlap(const Shape& query, LayerMask mask) {
    Contacts contacts;
    for (const Ref<Collider>& collider : Collider::Live()) {
        if (!IsSought(collider, mask)) continue;
        const Shape shape = Shape::Of(*collider);
        if (shape.Overlaps(query)) contacts.push_back({collider, shape.Nearest(query.Centre())});
    }
    return contacts;
}

}  // namespace

Contacts OverlapBox(Vec2 centre, Vec2 size, float degrees, LayerMask mask) {
    return Overlap({centre, size, degrees}, mask);
}

Contacts OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    return Overlap({centre, radius}, mask);
}

Contacts Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask, const Object* caster) {
    // Normalizing makes `length` alone set the reach. From (0, 0), direction (0, 3) and length 5
    // end at (0, 5), and a hit at fraction 0.4 is at distance 2.
    const Vec2 end = origin + direction.Normalized() * length;
    Contacts contacts;
    for (const Ref<Collider>& collider : Collider::Live()) {
        if (!IsSought(collider, mask) || (caster && collider->object().IsWithin(*caster))) continue;
        if (const auto fraction = Shape::Of(*collider).Cast(origin, end)) {
            contacts.push_back({collider, Lerp(origin, end, *fraction), *fraction * length});
        }
    }
    // Stable, so that hits at equal distance, such as several at 0, stay in the order of enabling.
    std::ranges::stable_sort(contacts, {}, &Contact::distance);
    return contacts;
}

}  // namespace vq::physics
