#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Palettes.h"
#include "platform/skeleton/Animation.h"

namespace vq {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// What a figure is made of: its build, its colours and a piece of art for each part.
struct Skin {
    std::string name;
    float size = 1;
    float bulk = 1;
    float head = 1;
    Palette palette;
    ByName<std::string> parts;  ///< Part to piece.
};

/// The bones, skins and animations of the folder content/rigs/<name>.
struct Rig {
    struct Bone {
        std::string name;
        int parent = -1;       ///< Always an earlier bone.
        Vec2 joint;            ///< In the parent's frame.
        Vec2 tip;              ///< The end that strikes, in the bone's own frame.
        bool follows = false;  ///< Its angle counts from its parent's, not from upright.
        bool spreads = false;  ///< Bulk moves its joint outwards.
        bool twists = false;   ///< `Pose::twist` moves its joint across the body.
        bool isHead = false;   ///< Scaled, with its children, by `Skin::head`.
        float trails = 0;      ///< Above 0 for hair and cloth: how much the wind moves it.
    };

    /// Thigh and shin are the two bones above the foot; the knee is solved, never posed.
    struct Leg {
        int foot = 0;
        Vec2 heel;
        Vec2 toe;
    };

    struct Slot {
        std::string part;
        int bone = 0;
        Vec2 bulk;             ///< How much of the skin's extra bulk goes into width and into length.
        int variantFrom = -1;  ///< The switch that picks the piece's variant.
        bool drapes = false;   ///< Flattened by `Pose::drape`.
    };

    /// A generated picture: the part of the figure that it shows, around a bone.
    struct Portrait {
        std::string pose;
        int bone = 0;
        Vec2 centre;
        Vec2 size;
        bool grows = false;              ///< The view widens, in the same shape, until nothing is cut off.
        std::vector<std::string> parts;  ///< Empty for all.
    };

    std::string art;  ///< The folder of the pieces under content/art.
    std::vector<Bone> bones;
    std::vector<Leg> legs;
    std::vector<Slot> slots;  ///< Back to front.
    std::vector<std::string> switches;
    std::vector<std::string> variants;  ///< The first is "", the plain piece.
    ByName<float> sway;                 ///< How freely a trailing piece swings, where it is not 1.
    ByName<Portrait> portraits;
    ByName<Skin> skins;
    ByName<Pose> poses;
    ByName<Animation> animations;

    /// -1 when there is none.
    int FindBone(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    const Pose& SetupPose() const { return poses.find(kSetupPose)->second; }

    /// The picture that a skin shows in a slot; empty for none. A variant that was not drawn falls back to the piece.
    std::string Picture(const Skin& skin, const Slot& slot, int variant = 0) const;

    static constexpr std::string_view kSetupPose = "setup";
};

inline constexpr std::string_view kFighterRig = "fighter";

/// The rig of this name, read once per run. Throws a `ContentError` when its files are wrong.
const Rig& LoadRig(std::string_view name = kFighterRig);

}  // namespace vq
