/*
 * Tests the detector's box against `opMask` at each update and reports the first contact point to
 * the fighter above it.
 */
#include "fighters/body/CheckAtkCollider.h"

#include "fighters/BaseCharacter.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(CheckAtkCollider);

void CheckAtkCollider::describe(Schema<CheckAtkCollider>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(opMask);
}

void CheckAtkCollider::Awake() {
    parent = object().FindInParents<BaseCharacter>();
    collider = object().Find<BoxCollider>();
}

void CheckAtkCollider::Update() {
    const auto contacts = physics::OverlapBox(object().Position(), collider->size, object().WorldAngle(), opMask);
    if (contacts.empty()) return;
    // Switched off before the hit is dealt, so that a re-arming during `hitOpponent` is not
    // undone.
    object().SetActive(false);
    parent->hitOpponent(contacts.front().point);
}

}  // namespace vq
