#pragma once

#include <array>
#include <optional>

#include "platform/render/Drawable.h"
#include "platform/skeleton/FollowThrough.h"
#include "platform/skeleton/Track.h"

namespace vq {

class Wardrobe;

/// An animated figure, in the world or on a canvas. Its origin is between the feet, and a fighter stands about 390
/// local units tall. Steps only move its clock and fire its events; the pose is worked out when somebody looks.
class Skeleton : public Drawable, public AnimationNotices {
public:
    static void describe(Schema<Skeleton>& schema);

    static constexpr int kTracks = 2;

    std::string rig{kFighterRig};  ///< Read by `Initialize`, as are `skin`, `animation` and `loop`.
    std::string skin;              ///< Empty draws nothing.
    std::string animation;         ///< What plays from the start; empty for the set-up pose.
    bool loop = true;
    float timeScale = 1;
    bool realTime = false;  ///< Goes on while the game is paused.

    /// Starts afresh from `rig`, `skin` and `animation`. Listeners stay. Happens by itself on first use.
    void Initialize();
    /// Changes the looks and leaves the animation running. An unknown skin is a fault and changes nothing.
    void SetSkin(std::string_view name);

    /// Raises `onStart` before it returns. An unknown animation is a fault and changes nothing.
    void SetAnimation(int track, std::string_view name, bool looping);
    /// Queues an animation behind the track's last one.
    void AddAnimation(int track, std::string_view name, bool looping);
    /// Stops everything and keeps the pose. The next animation does not blend.
    void ClearTracks();
    /// Ends any blend; with no animation playing, the figure stands in the set-up pose.
    void SetToSetupPose();

    /// Empty when the track is. A finished one-shot is still current.
    std::string_view CurrentAnimation(int track = 0);
    /// 0 for an unknown animation.
    float Duration(std::string_view name);
    const Rig& Data();

    /// Where a bone ("handF", "head") starts, in the world.
    Vec2 BonePosition(std::string_view bone);

    /// Lights the whole figure up in a colour that fades. `color` is the lasting tint.
    void Flash(Color light = kWhite, float seconds = 0.12f);

    /// The figure as it is drawn now, and its pictures; null without a skin.
    std::optional<Figure> Shown();
    std::shared_ptr<Wardrobe> Pieces();

    void Awake() override { Data(); }
    void Update() override;
    UpdatePhase Phase() const override { return UpdatePhase::Skeletons; }
    void Draw(Painter& painter) override;

private:
    const Animation* Known(std::string_view name);
    /// The highest track that has an animation decides the pose.
    const Track* Leading() const;
    Pose CurrentPose() const;
    Vec2 Locate(std::string_view bone, Vec2 (Figure::*point)(int) const);

    const Rig* data = nullptr;
    const Skin* worn = nullptr;
    std::shared_ptr<Wardrobe> wardrobe;
    std::array<Track, kTracks> tracks{Track(*this), Track(*this)};
    std::optional<Track> stopped;  ///< What `ClearTracks` froze.
    FollowThrough followThrough;
    double clock = 0;
    Color flashColor;
    double flashStart = 0;
    float flashSeconds = 0;
};

}  // namespace vq
