#pragma once

#include "platform/core/Random.h"
#include "platform/particles/ParticleSettings.h"

namespace vq {

/// One particle, as it was born. Where it is later follows from its age alone, so nothing is stepped.
struct Particle {
    struct Pose {
        Vec2 position;  ///< In the emitter's space.
        float angle;
        Vec2 size;  ///< In units, for a square picture.
        Color color;
    };

    static Particle Emit(const ParticleSettings& settings, double time, RandomSource& random);

    bool IsAliveAt(double time) const { return time - bornAt < life; }
    Pose PoseAt(const ParticleSettings& settings, double time) const;

    double bornAt = 0;
    float life = 0;
    Vec2 start;
    Vec2 velocity;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float phase = 0;  ///< From 0 to 1: offsets the sway, and picks the picture.
    Color tint;
    Affine emitter;  ///< Where the emitter stood.
};

/// The times of the births after `from` and up to `to`, counted from the start of play.
std::vector<double> BirthsBetween(const ParticleSettings& settings, double from, double to);

}  // namespace vq
