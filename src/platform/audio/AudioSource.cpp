/*
 * Counts a clip's playing time in steps and mirrors changes to a voice that the speaker runs on
 * its own thread. Play ends the old voice before it starts another, and LateUpdate sends a new
 * order only when the settings differ from those last sent. Voice 0 means there is nobody to tell,
 * yet the time still runs.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Speaker.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

using State = Speaker::Order::State;

constexpr float kLowestPitch = 0.01f;

/// Answers the voice's number, or 0 when nothing can be heard.
int StartVoice(const AudioClip& clip, float volume, float pitch, bool loop) {
    Speaker* speaker = FindShared<Speaker>();
    if (clip.Length() <= 0 || !speaker) return 0;
    const int voice = speaker->NewVoice();
    speaker->Send({voice, State::Playing, volume, pitch, loop, *clip.File()});
    return voice;
}

void Tell(Speaker::Order order) {
    if (order.voice != 0) Shared<Speaker>().Send(std::move(order));
}

}  // namespace

VQ_COMPONENT(AudioSource);

void AudioSource::describe(Schema<AudioSource>& schema) {
    VQ_FIELDS(clip, volume, pitch, loop, playOnEnable);
    VQ_HANDLERS(Play, Stop);
}

void AudioSource::Play() {
    Stop();
    if (!IsLive()) return;
    // The full length is kept apart from the countdown, since looping needs it again.
    secondsLeft = length = clip.Length();
    heard = Current();
    voice = StartVoice(clip, heard.volume, heard.pitch, loop);
}

void AudioSource::Stop() {
    Tell({std::exchange(voice, 0), State::Stopped});
    secondsLeft = 0;
    paused = false;
}

void AudioSource::Pause() {
    paused = secondsLeft > 0;
}

void AudioSource::Resume() {
    paused = false;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    if (secondsLeft <= 0) return;
    if (heard != Current()) {
        heard = Current();
        Tell({voice, paused ? State::Paused : State::Playing, heard.volume, heard.pitch, loop});
    }
    // At pitch 2 a clip of 3 seconds is over after 1.5 seconds of steps.
    if (!paused) secondsLeft -= kStepSeconds * heard.pitch;
    // The overshoot carries into the next round: with length 2 and -0.5 left, 1.5 remain.
    if (loop && secondsLeft <= 0) secondsLeft = length + std::fmod(secondsLeft, length);
}

AudioSource::Settings AudioSource::Current() const {
    return {Clamp01(volume), std::max(pitch, kLowestPitch), loop, paused};
}

}  // namespace vq
