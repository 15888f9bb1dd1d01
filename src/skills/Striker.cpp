/*
 * Finds whom a shape query has touched and deals the blow. Walk turns contacts into a Target by
 * way of FighterOf and clears ki shots as it goes; Deal and ShowFx then work from that target.
 * Without a hit record Deal does nothing, and without an owner ShowFx does nothing.
 */
#include "skills/Striker.h"

#include "fighters/BaseCharacter.h"
#include "platform/pool/SpawnPool.h"
#include "skills/BaseSkill.h"
#include "skills/HitboxArea.h"
#include "skills/effects/FighterEffectSpam.h"

namespace vq {

std::optional<Striker::Target> Striker::Walk(const physics::Contacts& contacts) const {
    std::optional<Target> target;
    for (const physics::Contact& contact : contacts) {
        RemoveIfShot(contact);
        // No early exit: the first fighter is kept, but shots later in the list must still be
        // swept away.
        if (!target) target = FighterOf(contact);
    }
    return target;
}

void Striker::RemoveIfShot(const physics::Contact& contact) const {
    const Object& other = contact.collider->object();
    // Leaves out this object, so that a ki shot does not remove itself.
    if (other.tag != kShotTag || &other == &object()) return;
    if (auto* shot = other.Find<BaseSkill>()) shot->GetDestroy();
}

std::optional<Striker::Target> Striker::FighterOf(const physics::Contact& contact) {
    const auto* hitbox = contact.collider->object().Find<HitboxArea>();
    if (!hitbox || !hitbox->parent) return {};
    return Target{hitbox->parent, contact.point};
}

bool Striker::MeetsFighter(const physics::Contacts& contacts) {
    return std::ranges::any_of(contacts, [](const auto& contact) { return FighterOf(contact).has_value(); });
}

physics::Contacts Striker::CircleAt(Vec2 centre, float radius) const {
    return physics::OverlapCircle(centre, radius, targetMask);
}

void Striker::Deal(const Blow& blow, const Target& target) {
    if (blow) target.fighter->OnGetHit(*blow, target.point);
}

void Striker::ShowFx(const Prefab& fx, Vec2 position) const {
    if (owner) owner->effectSpam->SpawnPrefab(fx, position);
}

void Striker::Aim(Vec2 direction) {
    object().SetRight(direction);
    // Pointing left turns the picture by 180 degrees, and the flip in y sets it upright again.
    object().scale = {1, direction.x > 0 ? 1.0f : -1.0f};
}

void Striker::MoveAhead(float distance) {
    object().SetPosition(object().Position() + object().Right() * distance);
}

void Striker::ReturnToPool() {
    if (auto* pool = object().FindInParents<SpawnPool>()) pool->Despawn(object());
}

}  // namespace vq
