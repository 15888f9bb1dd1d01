#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace vq {

/// Plays a clip, on real time. Changes to `volume`, `pitch` and `loop` are heard from the end of the step, so they
/// can be tweened. What it answers is worked out from the steps, and is the same with or without a sound device.
class AudioSource : public Component {
public:
    static void describe(Schema<AudioSource>& schema);

    /// From the start, also when it is already playing. A source that is not live stays silent.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return secondsLeft > 0 && !paused; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

private:
    struct Settings {
        float volume = 0;
        float pitch = 0;
        bool loop = false;
        bool paused = false;

        bool operator==(const Settings&) const = default;
    };

    Settings Current() const;

    Settings heard;
    int voice = 0;
    float length = 0;
    float secondsLeft = 0;
    bool paused = false;
};

}  // namespace vq
