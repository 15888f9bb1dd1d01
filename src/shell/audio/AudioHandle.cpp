/*
 * Gives a fighter a list of sound slots, each with an audio source on a child object. InitAudio
 * rebuilds the list and reads the sound setting; LoadAudio fills the slots, and the other methods
 * look them up by index. A muted handle has no slots after InitAudio, so its calls find nothing to
 * play.
 */
#include "shell/audio/AudioHandle.h"

#include "data/player/DataManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace vq {
namespace {

constexpr float kFadeOutSeconds = 0.4f;

}  // namespace

void Sound::SetSoundData(const SoundData& data) {
    soundData = data;
    source->clip = data.clip;
    source->loop = data.isLoop;
}

void Sound::Play() const {
    // A fade still running would go on lowering the volume and then stop the new playback.
    tween::Kill(*source);
    source->volume = soundData.volume;
    source->pitch = soundData.pitch;
    source->Play();
}

void Sound::StopSmooth() const {
    tween::Kill(*source);
    // Fades from the present volume, which may differ from the configured one; Play sets that
    // again.
    tween::To(*source, source->volume, 0.0f, kFadeOutSeconds).OnComplete({source.Get(), &AudioSource::Stop});
}

VQ_COMPONENT(AudioHandle);

void AudioHandle::InitAudio(const std::vector<SoundData>& soundList) {
    // The list is emptied first, so LoadAudio makes new slots and doesn't refill those being
    // destroyed.
    for (const Sound& old : std::exchange(sounds, {})) old.source->object().Destroy();
    isMute = !DataManager::I().isSoundOn();
    LoadAudio(soundList);
}

void AudioHandle::LoadAudio(const std::vector<SoundData>& soundList) {
    if (isMute) return;
    for (int i = 0; i < Count(soundList); ++i) {
        // With 3 slots and 5 entries, slots 0 to 2 are refilled and 3 and 4 added; with 2 entries,
        // slot 2 keeps its old sound.
        if (!InRange(i, sounds)) {
            Object& slot = Object::Create(fmt::format("{}_sound_{}", object().name, i), &object());
            sounds.push_back({{}, slot.Add<AudioSource>()});
        }
        sounds[i].SetSoundData(soundList[i]);
    }
}

void AudioHandle::PlaySound(SoundIndex index) {
    if (const Sound* sound = Find(index)) sound->Play();
}

void AudioHandle::StopSound(SoundIndex index) {
    if (const Sound* sound = Find(index)) sound->source->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex index) {
    if (const Sound* sound = Find(index)) sound->StopSmooth();
}

void AudioHandle::PauseSound(SoundIndex) {
    for (const Sound& sound : sounds) sound.source->Pause();
}

void AudioHandle::ResumeSound(SoundIndex) {
    for (const Sound& sound : sounds) sound.source->Resume();
}

const Sound* AudioHandle::Find(SoundIndex index) const {
    // If two slots share an index, the first one answers.
    const auto found = std::ranges::find(sounds, index, [](const Sound& sound) { return sound.soundData.soundIndex; });
    return found == sounds.end() ? nullptr : &*found;
}

}  // namespace vq
