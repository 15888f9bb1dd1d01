#pragma once

#include "platform/skeleton/Rig.h"

namespace vq {

/// Degrees for each trailing bone, on top of its resting angle.
using Swing = std::array<float, kMaxBones>;

/// A skin in a pose: where every bone and piece is, with the origin on the floor between the feet.
class Figure {
public:
    Figure(const Rig& rig, const Skin& skin, const Pose& pose);

    /// Turns the trailing bones, each as far as its piece allows.
    void Trail(const Swing& swing);

    Affine BoneFrame(int bone) const { return whole * Frame(bone); }
    Vec2 Joint(int bone) const { return whole * places[bone].position; }
    Vec2 Tip(int bone) const { return BoneFrame(bone) * rig->bones[bone].tip; }
    /// Maps a piece's drawing, y up and pivot at the origin, into the figure.
    Affine PieceFrame(const Rig::Slot& slot) const;
    int Variant(const Rig::Slot& slot) const { return slot.variantFrom < 0 ? 0 : variants[slot.variantFrom]; }

private:
    struct Place {
        Vec2 position;
        float angle = 0;
        float scale = 1;
        float length = 1;  ///< Below 1 for a limb that points at the viewer.
    };

    Affine Frame(int bone) const;
    void PlaceBone(int bone, const Pose& pose);
    Vec2 Ankle(const Rig::Leg& leg, Vec2 foot) const;
    float SinkToReach(const Rig::Leg& leg, Vec2 foot) const;
    void PlantLeg(const Rig::Leg& leg, Vec2 foot, float kneeOut);
    void BendLeg(const Rig::Leg& leg, Vec2 ankle, float kneeOut);
    float Freedom(int bone) const;

    const Rig* rig;
    const Skin* skin;
    std::array<Place, kMaxBones> places;
    std::array<std::uint8_t, kMaxSwitches> variants;
    float drape;
    Affine whole;
};

/// `all`, grown to take in a piece's `box` as its `frame` places it.
Rect Enclosing(Rect all, const Rect& box, const Affine& frame);

}  // namespace vq
