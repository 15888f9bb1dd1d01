#include "platform/skeleton/FollowThrough.h"

#include "platform/core/Time.h"

namespace vq {
namespace {

constexpr float kStiffness = 420;
constexpr float kDamping = 15;
constexpr float kLongestGap = 0.5f;
/// Degrees of lift for each unit per second that the joint moves forwards and downwards.
constexpr Vec2 kDrag{0.05f, -0.06f};
constexpr float kMostDrag = 35;
/// How much of its parent's lean a trailing piece gives back to gravity.
constexpr float kHang = 0.6f;

float Flutter(float wind, double time, int bone) {
    const double breeze = 2.5 * std::sin(time * 2.6 + bone);
    const double gale = 0.09 * std::min(std::abs(wind), 70.0f) * std::sin(time * 23 + bone);
    return static_cast<float>(breeze + gale);
}

}  // namespace

const Swing& FollowThrough::Follow(const Rig& rig, const Pose& pose, const Figure& figure, double time) {
    const float seconds = lastTime ? static_cast<float>(time - *lastTime) : kLongestGap;
    if (seconds <= 0) return swing;
    for (int bone = 0; bone < Count(rig.bones); ++bone) {
        const Rig::Bone& shape = rig.bones[bone];
        if (shape.trails == 0) continue;
        const float blown = Flutter(pose.wind, time, bone) - pose.wind;
        const float rest = pose.angles[bone] + blown * shape.trails - kHang * pose.angles[shape.parent];
        const Vec2 joint = figure.Joint(bone);
        if (seconds >= kLongestGap) {
            swing[bone] = rest;
            speed[bone] = 0;
        } else {
            const float drag = Dot(joint - joints[bone], kDrag) / seconds;
            Spring(bone, rest - std::clamp(drag, -kMostDrag, kMostDrag), seconds);
        }
        joints[bone] = joint;
    }
    lastTime = time;
    return swing;
}

void FollowThrough::Spring(int bone, float target, float seconds) {
    // The time left counts down, and the last step is short.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (; seconds > 0; seconds -= kStepSeconds) {
        const float step = std::min(seconds, kStepSeconds);
        speed[bone] += ((target - swing[bone]) * kStiffness - speed[bone] * kDamping) * step;
        swing[bone] += speed[bone] * step;
    }
}

}  // namespace vq
