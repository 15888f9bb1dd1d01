/*
 * Small helpers for effects: one hands its object back to the pool above it, one moves it at a
 * steady speed.
 */
#include "skills/effects/AutoFX.h"

#include "platform/pool/SpawnPool.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(AutoDestroyFX);
VQ_COMPONENT(AutoMoveFX);
VQ_COMPONENT(StayUpright);

void AutoDestroyFX::describe(Schema<AutoDestroyFX>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(lifeTime);
}

void AutoDestroyFX::OnSpawned() {
    // The pool does the waiting, so nothing is counted here. An effect with no pool among its
    // parents stays.
    if (auto* pool = object().FindInParents<SpawnPool>()) pool->Despawn(object(), lifeTime);
}

void AutoMoveFX::describe(Schema<AutoMoveFX>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(moveDirection, speed);
}

void AutoMoveFX::Update() {
    object().SetPosition(object().Position() + moveDirection * speed * Time().delta);
}

}  // namespace vq
