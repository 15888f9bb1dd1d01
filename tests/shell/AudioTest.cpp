/*
 * Checks that AudioManager leaves its track alone while music is off, and that an AudioHandle can
 * take on more sounds and replay one that is fading out.
 */
#include "data/player/DataManager.h"
#include "platform/audio/AudioSource.h"
#include "shell/audio/AudioHandle.h"
#include "shell/audio/AudioManager.h"
#include "tests/support/GameTest.h"

namespace vq {
namespace {

using AudioTest = GameTest;

TEST_F(AudioTest, WithTheMusicOffATrackIsNeitherStartedNorStopped) {
    StartToTitle();
    DataManager::I().SetIsMusicOn(false);
    AudioManager::I().PlayMusic(MusicIndex::BATTLE);
    // The request is dropped altogether: the menu track stays the current one and goes on playing.
    EXPECT_EQ(AudioManager::I().currentMusic, MusicIndex::MENU);
    EXPECT_TRUE(AudioManager::I().isMusicPlaying());
}

TEST_F(AudioTest, AFightersSlotsGrowAndPlayingCancelsAFade) {
    const SoundData hit{SoundIndex::HIT_1, {"fighter/hit_1"}};
    const SoundData charge{
        .soundIndex = SoundIndex::KI_CHARGE_LOOP, .clip = {"fighter/ki_charge_loop"}, .isLoop = true};
    AudioHandle& handle = Object::Create("Fighter").Add<AudioHandle>();
    handle.InitAudio({hit});
    // The sound that is already there keeps its slot, so the new one is found at index 1.
    handle.LoadAudio({hit, charge});
    const AudioSource& source = *handle.sounds.at(1).source;

    handle.PlaySound(charge.soundIndex);
    handle.StopSoundSmooth(charge.soundIndex);
    // The fade is under way but not over. Playing again must end it, or it would silence the sound
    // within the second that follows.
    Run(0.2f);
    handle.PlaySound(charge.soundIndex);
    Run(1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.volume, charge.volume);
    handle.StopSoundSmooth(charge.soundIndex);
    Run(0.5f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace

}  // namespace vq
