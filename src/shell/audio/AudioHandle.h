#pragma once

#include "platform/scene/Component.h"
#include "shell/audio/SoundData.h"

namespace vq {

class AudioSource;

/// One slot of a fighter's sound player.
struct Sound {
    void SetSoundData(const SoundData& data);
    void Play() const;
    void StopSmooth() const;

    SoundData soundData;
    Ref<AudioSource> source;
};

/// A fighter's sounds. Whether it is silent is decided once, by `InitAudio`.
class AudioHandle : public Component {
public:
    void InitAudio(const std::vector<SoundData>& soundList);
    /// Replaces the first slots, and adds more when the list is longer.
    void LoadAudio(const std::vector<SoundData>& soundList);

    void PlaySound(SoundIndex index);
    void StopSound(SoundIndex index);
    void StopSoundSmooth(SoundIndex index);
    /// These two act on every slot, whichever is named.
    void PauseSound(SoundIndex index = SoundIndex::None);
    void ResumeSound(SoundIndex index = SoundIndex::None);

    std::vector<Sound> sounds;
    bool isMute = false;

private:
    const Sound* Find(SoundIndex index) const;
};

}  // namespace vq
