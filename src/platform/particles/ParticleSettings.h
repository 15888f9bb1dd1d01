#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace vq {

/// Where particles are born, within `area`: anywhere in the box or the ellipse, or on the ellipse's edge.
enum class EmitterShape { Box, Circle, Ring };

/// Local particles move with their emitter; world particles stay where they were born.
enum class ParticleSpace { Local, World };

/// Each particle takes a random value between the two. Written "min max", or as one number.
struct Between {
    static Between FromText(std::string_view text);

    float min = 0;
    float max = 0;
};

/// What a particle system emits, and how its particles move. Curves are evenly spaced values over a particle's life.
struct ParticleSettings {
    float delay = 0;
    float duration = 0;  ///< Of one cycle of emission.
    bool loop = false;
    bool prewarm = false;  ///< A loop starts as if it had long been running.
    int burst = 0;         ///< Particles at the start of each cycle.
    float rate = 0;        ///< Particles a second.

    EmitterShape shape = EmitterShape::Box;
    Vec2 area;
    float direction = 90;
    float spread = 360;   ///< The whole fan around `direction`, in degrees.
    bool radial = false;  ///< Particles leave straight from the centre instead.
    ParticleSpace space = ParticleSpace::Local;

    Between life{1, 1};
    Between speed;
    Between size{10, 10};  ///< The picture's width.
    Between angle;
    Between spin;        ///< Degrees a second.
    Vec2 gravity;        ///< Units a second squared.
    float drag = 0;      ///< Speed decays by e to this power each second.
    float sway = 0;      ///< How far particles swing from side to side.
    bool align = false;  ///< The picture's +x follows the motion.
    float stretch = 0;   ///< Aligns, and lengthens the picture by the way gone in this many seconds.

    std::vector<Color> tints;  ///< Each particle takes one.
    std::vector<float> speedOverLife;
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};
    std::vector<Color> colorOverLife;
};

}  // namespace vq
