#pragma once

#include "data/SingletonMono.h"
#include "platform/audio/AudioClip.h"

namespace vq {

class AudioSource;

enum class MenuSoundIndex {
    None = -1,
    BACK,
    FIGHT,
    READY,
    KO,
    CLICK,
    CHOOSE,
    SPIN,
    UPGRADE,
    UNLOCK,
    OPEN_CHEST,
    YOU_WIN,
    YOU_LOSE,
    STAR_0,
    STAR_1,
    STAR_2,
    POPUP_WIN,
    POPUP_LOSE,
    OPEN_CARD,
    COIN,
    OPEN_CARD_FREE,
    HIT_FINAL,
    CHAR_SELECTED,
};

enum class MusicIndex { None = -1, MENU, WORLDMAP, PREPARE, BATTLE, TOURNAMENT, GAME_2, GAME_3 };

struct MenuSound {
    static void describe(Schema<MenuSound>& schema);

    MenuSoundIndex soundIndex = MenuSoundIndex::BACK;
    AudioClip clip;
    float volume = 0.7f;
    float pitch = 1;
    Ref<AudioSource> source;
};

struct Music {
    static void describe(Schema<Music>& schema);

    MusicIndex musicIndex = MusicIndex::MENU;
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    Ref<AudioSource> source;
};

/// Plays the menu sounds and the music, each unless the player has switched it off. Playing one again restarts it.
class AudioManager : public SingletonMono<AudioManager> {
public:
    static void describe(Schema<AudioManager>& schema);

    void PlaySound(MenuSoundIndex index);
    void PlayMusic(MusicIndex index);
    /// The track that was started last, from its beginning.
    void PlayMusic() { PlayMusic(currentMusic); }
    /// Starts a track unless some music is playing already.
    void KeepMusicPlaying(MusicIndex index) {
        if (!isMusicPlaying()) PlayMusic(index);
    }
    void StopMusic();
    bool isMusicPlaying() const;

    /// Makes the sources, so that they are there for every first-frame call.
    void Awake() override;

    MusicIndex currentMusic = MusicIndex::MENU;

private:
    AudioSource* MusicSource(MusicIndex index) const;

    std::vector<MenuSound> sounds;
    std::vector<Music> musics;
};

/// The sound of a pressed button.
void PlayClick();

}  // namespace vq
