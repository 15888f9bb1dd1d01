#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/skeleton/Animation.h"

namespace vq {

/// What a playing animation tells its listeners. A listener may set, queue or clear animations.
struct AnimationNotices {
    Event<const Animation&> onStart;
    Event<const Animation&, const std::string&> onEvent;
    Event<const Animation&> onComplete;  ///< At the end of a one-shot, and at each end of a loop.
};

/// The clock of one animation at a time, with those queued behind it and those still fading out.
class Track {
public:
    static constexpr float kBlendSeconds = 0.07f;

    explicit Track(AnimationNotices& notices) : notices(&notices) {}

    /// Replaces the animation and the queue.
    void Set(const Animation& animation, bool loop);
    /// Plays after the last queued animation, or after one round of it when it loops; at once on an empty track.
    void Add(const Animation& animation, bool loop);
    void Clear();
    /// Drops what is fading out.
    void EndBlend() { fading.clear(); }
    void Advance(float seconds);

    const Animation* Current() const { return playing.animation; }
    /// Seconds into the current round.
    float Time() const { return playing.time; }
    bool IsComplete() const { return finished; }
    /// Needs a current animation.
    Pose Sample() const;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        float time = 0;
        float age = 0;  ///< Seconds since it started, which drive its blending in.
    };

    void Start(Entry entry);
    /// These answer false when a listener has replaced the animation.
    bool FireEvents();
    bool Complete();

    AnimationNotices* notices;
    Entry playing;
    std::vector<Entry> fading;  ///< The oldest first.
    std::vector<Entry> queue;
    int nextEvent = 0;
    int changes = 0;
    bool finished = false;
};

}  // namespace vq
