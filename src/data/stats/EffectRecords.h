#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Prefab.h"

/// What fighters and their moves spawn. An offset is in the body's frame, so it mirrors with the fighter.
namespace vq {

template <class T>
class Schema;

/// One of a fighter's standard effects.
struct FighterEffectItem {
    static void describe(Schema<FighterEffectItem>& schema);

    Prefab prefab;
    Vec2 offset;
};

using CommonParticleEffect = FighterEffectItem;

/// An effect that a move spawns once.
struct ParticleEffect {
    static void describe(Schema<ParticleEffect>& schema);

    Prefab prefab;
    float timeCreate = 0;  ///< Seconds into the move.
    Vec2 offset;
    bool isAutoDestroy = false;  ///< It ends by itself; otherwise the move takes it back when it ends.
};

/// The same for a template that carries a skill.
using Projectile = ParticleEffect;

}  // namespace vq
