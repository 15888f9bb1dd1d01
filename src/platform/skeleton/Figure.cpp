/*
 * Works out where each bone of a posed skin is, then gives out frames for drawing its pieces. The
 * constructor places the bones from the root outwards, lowers the body until planted feet can
 * reach the floor, and solves the legs from hip and ankle. Squash, size and roll are kept apart in
 * one transform that is applied when a frame is asked for. `Trail` comes after construction, since
 * the swing is worked out from the finished joints. The rig and skin are held by pointer and must
 * outlive the figure.
 */
#include "platform/skeleton/Figure.h"

namespace vq {
namespace {

/// A foot lifted this high no longer holds the hips down.
constexpr float kAirborneLift = 12;
/// Degrees that a shin can lean over its foot before the heel comes up.
constexpr float kAnkleFlex = 42;

/// The angle of a limb, which hangs down at 0, that points along `direction`.
float LimbAngle(Vec2 direction) {
    return Vec2{-direction.y, direction.x}.Angle();
}

Vec2 Bulked(const Skin& skin, Vec2 share) {
    // With bulk 1.2, a share of 0.5 gives a factor of 1.1, and a share of 0 gives 1.
    return Vec2{1, 1} + share * (skin.bulk - 1);
}

}  // namespace

Figure::Figure(const Rig& rig, const Skin& skin, const Pose& pose)
    : rig(&rig), skin(&skin), variants(pose.variants), drape(pose.drape) {
    // Parents come earlier in the list, so each is already placed when its children need it.
    for (int bone = 0; bone < Count(rig.bones); ++bone) PlaceBone(bone, pose);

    // Starting at 0 means that the body is only ever lowered, by as much as the neediest leg asks.
    float sink = 0;
    for (int i = 0; i < Count(rig.legs); ++i) sink = std::max(sink, SinkToReach(rig.legs[i], pose.feet[i]));
    // This moves the feet too; planting the legs afterwards puts them back.
    for (Place& place : places) place.position.y -= sink;
    for (int i = 0; i < Count(rig.legs); ++i) PlantLeg(rig.legs[i], pose.feet[i], pose.kneesOut[i]);

    const Vec2 root = places[0].position;
    // Applied from right to left: the root goes to the origin, the figure rolls there and goes
    // back, and the scale then acts about the floor's origin.
    whole = Affine::From({}, 0, pose.scale * skin.size) * Affine::From(root, pose.roll) * Affine::From(-root);
}

void Figure::PlaceBone(int bone, const Pose& pose) {
    const Rig::Bone& shape = rig->bones[bone];
    const Place parent = shape.parent < 0 ? Place{pose.at} : places[shape.parent];
    Vec2 joint = shape.joint * parent.scale;
    if (shape.spreads) joint.x *= skin->bulk;
    // The factor runs from 1 at no twist through 0 halfway to -1, which mirrors the joint.
    if (shape.twists) joint.x *= 1 - 2 * pose.twist;
    // A trailing bone's posed angle is left out because the swing that `Trail` adds already
    // contains it.
    const float angle = (shape.trails > 0 ? 0 : pose.angles[bone]) + (shape.follows ? parent.angle : 0);
    places[bone] = {parent.position + joint.Rotated(parent.angle), angle,
                    parent.scale * (shape.isHead ? skin->head : 1)};
}

// Where the ankle must be for the lowest point of the turned sole to be `foot.y` over the floor.
Vec2 Figure::Ankle(const Rig::Leg& leg, Vec2 foot) const {
    const auto slot = std::ranges::find(rig->slots, leg.foot, &Rig::Slot::bone);
    const Affine sole =
        Affine::From({}, places[leg.foot].angle, Bulked(*skin, slot == rig->slots.end() ? Vec2{} : slot->bulk));
    // If the turned toe lies 3 below the ankle and the heel 1, a foot at height 0 needs its ankle
    // at 3.
    return {foot.x, foot.y - std::min((sole * leg.heel).y, (sole * leg.toe).y)};
}

// How far the hips must come down for a planted foot to stay on the floor.
float Figure::SinkToReach(const Rig::Leg& leg, Vec2 foot) const {
    const Rig::Bone& shin = rig->bones[rig->bones[leg.foot].parent];
    const float reach = rig->bones[leg.foot].joint.Length() + shin.joint.Length();
    const Vec2 span = places[shin.parent].position - Ankle(leg, foot);
    // The leg is the long side of a right triangle: with a reach of 50 and the foot 30 to the
    // side, the hip can be 40 above the ankle, so one at 45 must sink by 5. The `max` keeps the
    // root real when the foot is too far away.
    const float highest = std::sqrt(std::max(0.0f, reach * reach - span.x * span.x));
    // Full effect on the floor, half at a lift of 6 and none at 12. A negative result means that
    // the leg reaches already.
    return (span.y - highest) * InverseLerp(kAirborneLift, 0, foot.y);
}

void Figure::PlantLeg(const Rig::Leg& leg, Vec2 foot, float kneeOut) {
    BendLeg(leg, Ankle(leg, foot), kneeOut);
    // The shin's angle is known only after the first bend. With the shin at -60 the limit is -18,
    // so a flat foot on the floor turns from 0 to -18.
    const float flattest = places[rig->bones[leg.foot].parent].angle + kAnkleFlex;
    if (places[leg.foot].angle <= flattest) return;
    places[leg.foot].angle = Lerp(places[leg.foot].angle, flattest, InverseLerp(kAirborneLift, 0, foot.y));
    // Turning the foot moves its ankle, so the leg is solved again.
    BendLeg(leg, Ankle(leg, foot), kneeOut);
}

void Figure::BendLeg(const Rig::Leg& leg, Vec2 ankle, float kneeOut) {
    const int shin = rig->bones[leg.foot].parent;
    const int thigh = rig->bones[shin].parent;
    const float upper = rig->bones[shin].joint.Length();
    const float lower = rig->bones[leg.foot].joint.Length();
    const Vec2 hip = places[thigh].position;
    const Vec2 along = (ankle - hip).Normalized();
    // Keeps the three lengths a possible triangle, and the divisor below above zero.
    const float length = std::clamp(Distance(hip, ankle), std::abs(upper - lower) + 1, upper + lower);
    // The law of cosines: with both bones 25 long and the ankle 40 away, the knee lies 20 along
    // the line and 15 beside it. A `kneeOut` of 0.5 brings it onto the line, and 1 puts it 15 on
    // the other side.
    const float down = (upper * upper + length * length - lower * lower) / (2 * length);
    const float out = std::sqrt(std::max(0.0f, upper * upper - down * down)) * (1 - 2 * kneeOut);

    const Vec2 knee = hip + along * down + Vec2{-along.y, along.x} * out;
    const Vec2 reached = hip + along * length;
    // A knee pulled towards the line shortens the drawn limb: in that example, 20 of 25 gives a
    // length of 0.8.
    places[thigh] = {hip, LimbAngle(knee - hip), 1, Distance(hip, knee) / upper};
    places[shin] = {knee, LimbAngle(reached - knee), 1, Distance(knee, reached) / lower};
    places[leg.foot].position = reached;
}

float Figure::Freedom(int bone) const {
    const auto slot = std::ranges::find(rig->slots, bone, &Rig::Slot::bone);
    const auto piece = slot == rig->slots.end() ? skin->parts.end() : skin->parts.find(slot->part);
    const auto sway = piece == skin->parts.end() ? rig->sway.end() : rig->sway.find(piece->second);
    // A bone without a slot, a piece or a sway entry swings fully.
    return sway == rig->sway.end() ? 1 : sway->second;
}

void Figure::Trail(const Swing& swing) {
    for (int bone = 0; bone < Count(rig->bones); ++bone) {
        // Adds to the current angle, so a second call would swing the bone further.
        if (rig->bones[bone].trails > 0) places[bone].angle += swing[bone] * Freedom(bone);
    }
}

Affine Figure::Frame(int bone) const {
    const Place& place = places[bone];
    return Affine::From(place.position, place.angle, {place.scale, place.scale * place.length});
}

Affine Figure::PieceFrame(const Rig::Slot& slot) const {
    Affine frame = BoneFrame(slot.bone) * Affine::From({}, 0, Bulked(*skin, slot.bulk));
    if (slot.drapes) {
        // Only the vertical parts shrink, after the bone's turn, so the piece flattens towards its
        // joint's height whichever way it points.
        frame.x.y *= 1 - drape;
        frame.y.y *= 1 - drape;
    }
    return frame;
}

Rect Enclosing(Rect all, const Rect& box, const Affine& frame) {
    // A turned box can reach furthest at any corner, so two opposite ones are not enough.
    for (const Vec2 corner : {box.min, box.max, Vec2{box.min.x, box.max.y}, Vec2{box.max.x, box.min.y}}) {
        const Vec2 point = frame * corner;
        all.min = {std::min(all.min.x, point.x), std::min(all.min.y, point.y)};
        all.max = {std::max(all.max.x, point.x), std::max(all.max.y, point.y)};
    }
    return all;
}

}  // namespace vq
