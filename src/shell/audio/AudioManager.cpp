/*
 * Gives each menu sound and music track its own audio source and plays them by index. Awake
 * creates the sources, which everything else relies on. Sounds may overlap one another, while
 * music goes through currentMusic, which names the track to stop, query or restart.
 */
#include "shell/audio/AudioManager.h"

#include "data/player/DataManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

template <class Entry>
void MakeSources(std::vector<Entry>& entries, Object& parent, std::string_view prefix, bool loop) {
    for (int i = 0; i < Count(entries); ++i) {
        AudioSource& source = Object::Create(fmt::format("{}_{}", prefix, i), &parent).Add<AudioSource>();
        source.clip = entries[i].clip;
        source.volume = entries[i].volume;
        source.pitch = entries[i].pitch;
        source.loop = loop;
        // Kept in the entry, so later calls reach the source without searching the scene.
        entries[i].source = source;
    }
}

}  // namespace

VQ_COMPONENT(AudioManager);

void MenuSound::describe(Schema<MenuSound>& schema) {
    VQ_FIELDS(soundIndex, clip, volume, pitch);
}

void Music::describe(Schema<Music>& schema) {
    VQ_FIELDS(musicIndex, clip, volume, pitch);
}

void AudioManager::describe(Schema<AudioManager>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(sounds, musics);
    VQ_HANDLERS(PlaySound);
}

void AudioManager::Awake() {
    MakeSources(sounds, object(), "sound", false);
    MakeSources(musics, object(), "music", true);
}

void AudioManager::PlaySound(MenuSoundIndex index) {
    const auto sound = std::ranges::find(sounds, index, &MenuSound::soundIndex);
    // The setting is read at each call, so a change applies from the next sound on.
    if (sound != sounds.end() && DataManager::I().isSoundOn()) sound->source->Play();
}

void AudioManager::PlayMusic(MusicIndex index) {
    // With music off nothing changes, not even currentMusic.
    if (!DataManager::I().isMusicOn()) return;
    // Must come before currentMusic changes, as StopMusic finds the playing track through it.
    StopMusic();
    // An index without an entry leaves silence, and currentMusic still names the earlier track.
    if (AudioSource* source = MusicSource(index)) {
        source->Play();
        currentMusic = index;
    }
}

void AudioManager::StopMusic() {
    // currentMusic is left as it is, so PlayMusic without an argument can start the same track
    // again.
    if (AudioSource* source = MusicSource(currentMusic)) source->Stop();
}

bool AudioManager::isMusicPlaying() const {
    const AudioSource* source = MusicSource(currentMusic);
    return source && source->IsPlaying();
}

AudioSource* AudioManager::MusicSource(MusicIndex index) const {
    const auto music = std::ranges::find(musics, index, &Music::musicIndex);
    return music == musics.end() ? nullptr : music->source.Get();
}

void PlayClick() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
}

}  // namespace vq
