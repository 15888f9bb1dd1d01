#pragma once

#include "platform/scene/Binding.h"
#include "platform/ui/Curve.h"

namespace vq {

/// What a clip does to some objects. Every curve is optional.
struct ClipTrack {
    static void describe(Schema<ClipTrack>& schema);

    float Length() const;
    void Apply(float time);

    Refs<Object> target;
    float delay = 0;
    float stagger = 0;  ///< More delay for each further target.
    Curve at;
    Curve move;  ///< An offset from where the template puts the object.
    Curve scale;
    Curve size;
    Curve angle;
    Curve alpha;  ///< Of the object's canvas group, or else of what it draws.
    Curve color;
    Curve fill;
    Curve active;  ///< 0 or 1.
    std::vector<Vec2> restPlaces;
};

struct ClipEvent {
    static void describe(Schema<ClipEvent>& schema);

    float time = 0;
    std::string name;
    Binding call;
};

struct Clip {
    static void describe(Schema<Clip>& schema);

    float Length() const;

    std::string name;
    float length = 0;  ///< At least; a clip lasts until its last key and event anyway.
    bool loop = false;
    std::string next;  ///< Plays when this one is over.
    std::vector<ClipTrack> track;
    std::vector<ClipEvent> event;
};

/// Plays one named clip at a time over transforms, colours and activation. Events at time 0 fire, none is skipped,
/// a replaced clip fires nothing more, and a clip that is over holds its last pose.
class ClipPlayer : public Component {
public:
    static void describe(Schema<ClipPlayer>& schema);

    /// From its start, showing its first pose at once. A clip that is not there is a fault.
    void Play(std::string name);
    /// The same, with the clip's own `loop` overruled.
    void PlayLooped(std::string name, bool loop);
    /// Plays a clip when the current one is over, or at the end of its loop.
    void Queue(std::string name);
    void Stop();

    bool Has(std::string_view name) const { return Find(name) >= 0; }
    float Length(std::string_view name) const;
    bool IsPlaying() const { return playing; }
    /// The clip that plays or played last.
    std::string_view Current() const { return current < 0 ? std::string_view{} : clip[current].name; }
    const std::vector<Clip>& Clips() const { return clip; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    Event<const std::string&> onEvent;     ///< With the event's name.
    Event<const std::string&> onComplete;  ///< With the clip's name, also at each end of a loop.
    float speed = 1;
    bool realTime = false;

private:
    int Find(std::string_view name) const;
    void Pose(float at);
    void FireEventsUpTo(float at);
    void Finish();

    std::vector<Clip> clip;
    std::string play;  ///< Starts whenever the player is enabled with nothing to play.

    int current = -1;
    int take = 0;  ///< Counts up whenever a clip starts or stops, so that callbacks can be seen to have replaced it.
    bool playing = false;
    bool looping = false;
    float length = 0;
    float time = 0;
    float firedUpTo = -1;
    std::string queued;
};

}  // namespace vq
