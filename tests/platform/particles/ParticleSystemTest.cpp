/*
 * Checks particles at two levels. The plain tests call the birth count and the motion formula
 * directly, without a scene; the fixture's tests build a system from XML and step the engine to
 * see when it stops playing. In both, the outcome must follow from the settings and the time
 * elapsed.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/scene/Prefab.h"
#include "tests/support/EngineTest.h"

namespace vq {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Make(std::string_view xml) {
        AddContent("Sparks.xml", xml);
        return Instantiate({"Sparks"}).Get<ParticleSystem>();
    }
};

TEST(ParticleBirths, DoNotDependOnHowOftenTheyAreAskedFor) {
    const std::pair<ParticleSettings, int> cases[] = {
        {{.burst = 5}, 5},
        {{.delay = 3, .burst = 5}, 0},
        {{.duration = 0.55f, .burst = 2, .rate = 10}, 2 + 6},
        {{.duration = 0.75f, .loop = true, .burst = 2}, 2 * 3},
        {{.loop = true, .prewarm = true, .rate = 4}, 12},
    };
    for (const auto& [settings, births] : cases) {
        int inSteps = 0;
        // Covers -1 to 2 seconds in 64ths, which doubles hold exactly, so neighbouring intervals
        // share their edges. Ten a second for 0.55 s gives births at 0, 0.1 and so on to 0.5, six
        // in all; a 0.75 s loop bursts at 0, 0.75 and 1.5.
        for (int step = -64; step < 128; ++step)
            inSteps += Count(BirthsBetween(settings, step / 64.0, (step + 1) / 64.0));
        EXPECT_EQ(inSteps, births);
        EXPECT_EQ(Count(BirthsBetween(settings, -1, 2)), births);
    }
}

TEST(Particle, MovesAsSteppedPhysicsWould) {
    const ParticleSettings settings{.direction = 0, .spread = 0, .speed = {100, 100}, .gravity = {0, -50}, .drag = 2};
    RandomSource random;
    Vec2 position;
    Vec2 velocity{100, 0};
    for (int step = 0; step < 800; ++step) {
        velocity += (settings.gravity - velocity * settings.drag) * 0.001f;
        position += velocity * 0.001f;
    }
    // PoseAt gets the place at 0.8 s in one call; the loop reaches it in 800 steps of a
    // millisecond, whose rounding the tolerance absorbs.
    EXPECT_LT(Distance(Particle::Emit(settings, 0, random).PoseAt(settings, 0.8).position, position), 0.2f);
}

TEST_F(ParticleSystemTest, PlaysUntilItsLongestLivedChildCouldHaveEndedAndRestartsOnEnable) {
    ParticleSystem& system = Make(R"(<Object><ParticleSystem burst="1" life="0.1"/>
        <Object><ParticleSystem rate="5" duration="0.5" life="0.1 0.5"/></Object></Object>)");
    // The child's last birth can come near 0.5 s and live another 0.5 s, so the whole system may
    // last 1 s: 0.9 is within it, 1.1 beyond.
    Run(0.9f);
    EXPECT_TRUE(system.IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(system.IsPlaying());

    system.object().SetActive(false);
    system.object().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, AStoppedLoopDiesOutEvenWhileTheGameIsFrozen) {
    ParticleSystem& system = Make(R"(<Object><ParticleSystem rate="5" loop="true" realTime="true"/></Object>)");
    Time().scale = 0;
    Step(200);
    system.Stop();
    // Stop ends the births, not the particles already out, so the system still counts as playing
    // until they have died.
    Step(50);
    EXPECT_TRUE(system.IsPlaying());
    Step(20);
    EXPECT_FALSE(system.IsPlaying());
}

}  // namespace vq
