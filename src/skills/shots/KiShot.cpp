/*
 * Flies a pooled shot straight ahead, and each frame either moves it by one step or bursts it on
 * what lies within that step. The burst deals the blow, shows the effect and gives the shot back
 * to the pool, as does the end of its lifetime.
 */
#include "skills/shots/KiShot.h"

#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(KiBlast);
VQ_COMPONENT(CounterKi);

void KiShot::describe(Schema<KiShot>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(moveSpeed, lifeTime);
}

std::string KiShot::Flaw() const {
    return object().tag == kShotTag && object().Find<Collider>() ? "" : "a shot needs a collider and the tag KI_BLAST";
}

void KiShot::Launch() {
    hitData = BlowOf(hitName);
    After(lifeTime, [this] { ReturnToPool(); });
}

// Looking before moving keeps a fast shot from passing through its target.
void KiShot::Run() {
    const float stretch = moveSpeed * Time().delta;
    // The ray is as long as this frame's step, 10 units at speed 500 and 0.02 seconds, and leaves
    // out the shot itself.
    const auto ahead = physics::Raycast(object().Position(), object().Right(), stretch, targetMask, &object());
    if (!ahead.empty()) return Burst(ahead.front());
    MoveAhead(stretch);
}

void KiShot::Burst(const physics::Contact& contact) {
    const Vec2 here = object().Position();
    RemoveIfShot(contact);
    // A contact that is no fighter takes no damage, but the effect still shows.
    if (const auto target = FighterOf(contact)) Deal(hitData, {target->fighter, here});
    ShowFx(FxOf(hitData), here);
    ReturnToPool();
}

}  // namespace vq
