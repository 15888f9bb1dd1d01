#pragma once

#include <optional>

#include "data/stats/HitData.h"
#include "platform/scene/Component.h"

namespace vq {

class BaseCharacter;
class Skeleton;
struct Animation;

/// Plays a fighter's animations, and arms its attack detector when one of them strikes.
class SpineAnimator : public Component {
public:
    static constexpr std::string_view kHitEvent = "Hit";

    /// The blow that an animation's `Hit` event deals.
    static std::optional<HitDataIndexName> HitOf(std::string_view animation);

    void Awake() override;

    Skeleton& SkeletonAnimation() const;
    /// Unless it is playing already. Only the guard and the run loop.
    void Play(std::string_view name);
    /// From the start, whatever is playing.
    void Play(std::string_view name, bool loop);
    /// From the start, and only the guard loops.
    void PlayAny(std::string_view name);
    /// After what is playing.
    void Add(std::string_view name);
    void Clear();

    /// Draws the fighter over the effects, or as usual again.
    void UpSorting(bool up);
    /// The animation goes on, and so do its blows.
    void ChangeSkin(std::string_view name);

private:
    void OnAnimationStart(const Animation& animation);
    void OnAnimationEvent(const Animation& animation, const std::string& event);

    Ref<Skeleton> skeleton;
    Ref<Object> detector;
    Ref<BaseCharacter> character;
    int starSorting = 0;
};

}  // namespace vq
