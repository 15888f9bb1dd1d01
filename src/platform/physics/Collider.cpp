/*
 * Keeps the list of enabled colliders and the names of the layers in one shared world. Colliders
 * enter and leave the list as they are enabled and disabled, and queries walk it through Live.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Strings.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

constexpr int kMostLayers = 32;

struct PhysicsWorld {
    std::vector<std::string> layerNames;
    Refs<Collider> colliders;
};

}  // namespace

VQ_COMPONENT(BoxCollider);
VQ_COMPONENT(CircleCollider);

LayerMask LayerMask::FromText(std::string_view names) {
    auto& known = Shared<PhysicsWorld>().layerNames;
    LayerMask mask;
    for (const std::string_view name : Split(names, " ,")) {
        // A name's bit is its place in order of first mention. If Hero came first and Enemy
        // second, "Enemy Hero" gives 2 | 1 = 3.
        const auto index = std::ranges::find(known, name) - known.begin();
        // Only a new name can reach this index, as known ones end at 31.
        if (index == kMostLayers) throw std::length_error("too many physics layers");
        if (index == Count(known)) known.emplace_back(name);
        mask.bits |= 1u << index;
    }
    return mask;
}

void Collider::describe(Schema<Collider>& schema) {
    VQ_FIELDS(layer, offset);
}

void BoxCollider::describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>();
    VQ_FIELDS(size);
}

void CircleCollider::describe(Schema<CircleCollider>& schema) {
    schema.Base<Collider>();
    VQ_FIELDS(radius);
}

const Refs<Collider>& Collider::Live() {
    return Shared<PhysicsWorld>().colliders;
}

void Collider::OnEnable() {
    Shared<PhysicsWorld>().colliders.push_back(this);
}

void Collider::OnDisable() {
    // Erasing keeps the others in their order of enabling.
    std::erase(Shared<PhysicsWorld>().colliders, this);
}

}  // namespace vq
