/*
 * Plays a clip through an AudioSource that the fixture adds to a new object, and moves time on
 * with Run to see when playing ends. The tests cover pitch and pauses, a loop cut off by
 * deactivation, and a file that cannot be decoded.
 */
#include "platform/audio/AudioSource.h"

#include "tests/support/EngineTest.h"

namespace vq {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { source.clip = {"menu/you_win"}; }

    AudioSource& source = Object::Create("Sound").Add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForItsLengthAtItsPitchLessPausesEvenWhileTheGameIsFrozen) {
    const float length = source.clip.Length();
    Time().scale = 0;
    source.pitch = 2;
    source.Play();
    source.Pause();
    Run(length);
    // The pause used up no playing time. At pitch 2 the clip needs half its length, so 0.45 still
    // plays and 0.55 is past the end.
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    Run(length * 0.45f);
    EXPECT_TRUE(source.IsPlaying());
    Run(length * 0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopEndsWithItsObject) {
    source.loop = true;
    source.Play();
    Run(source.clip.Length() * 3);
    EXPECT_TRUE(source.IsPlaying());
    source.object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ADamagedFileIsAFault) {
    AddContent("sound/damaged.ogg", "not a sound");
    source.clip = {"damaged"};
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("sound/damaged.ogg")));
}

}  // namespace
}  // namespace vq
