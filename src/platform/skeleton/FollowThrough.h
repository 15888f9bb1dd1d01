#pragma once

#include "platform/skeleton/Figure.h"

namespace vq {

/// Makes hair and cloth trail: a loose spring on each trailing bone, pulled by the wind and by its joint's motion.
class FollowThrough {
public:
    /// The swing at `time` seconds. It catches up however rarely it is asked, so it costs nothing while unseen.
    const Swing& Follow(const Rig& rig, const Pose& pose, const Figure& figure, double time);
    /// The next swing starts from rest.
    void Reset() { lastTime.reset(); }

private:
    void Spring(int bone, float target, float seconds);

    Swing swing{};
    Swing speed{};
    std::array<Vec2, kMaxBones> joints;
    std::optional<double> lastTime;
};

}  // namespace vq
