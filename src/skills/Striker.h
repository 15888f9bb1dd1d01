#pragma once

#include <optional>

#include "data/stats/HitData.h"
#include "platform/physics/Physics.h"

namespace vq {

class BaseCharacter;

/// A copy of a hit record, which stays good when the team switches. Empty when the fighter has no such record.
using Blow = std::optional<HitData>;

/// What skills and their units have in common: they strike for a fighter, and find their victim by a shape query.
class Striker : public Component {
public:
    static constexpr std::string_view kShotTag = "KI_BLAST";
    static constexpr std::string_view kBeamTag = "KI_BEAM";

    UpdatePhase Phase() const override { return UpdatePhase::Skills; }

    LayerMask targetMask;

protected:
    struct Target {
        Ref<BaseCharacter> fighter;
        Vec2 point;
    };

    /// The hit walk: sweeps away the ki shots among the contacts, and answers the fighter, if there is one.
    std::optional<Target> Walk(const physics::Contacts& contacts) const;
    /// Takes a ki shot off the field; anything else is left alone.
    void RemoveIfShot(const physics::Contact& contact) const;
    static std::optional<Target> FighterOf(const physics::Contact& contact);
    static bool MeetsFighter(const physics::Contacts& contacts);
    physics::Contacts CircleAt(Vec2 centre, float radius) const;

    static void Deal(const Blow& blow, const Target& target);
    static Prefab FxOf(const Blow& blow) { return blow ? blow->hitFx : Prefab{}; }
    void ShowFx(const Prefab& fx, Vec2 position) const;

    /// Turns the object's +x along a direction, mirrored where its pictures would stand on their heads.
    void Aim(Vec2 direction);
    void MoveAhead(float distance);
    void ReturnToPool();

    Ref<BaseCharacter> owner;
};

}  // namespace vq
