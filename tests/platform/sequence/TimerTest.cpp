/*
 * Drives sequences, delayed calls, tweens and a pool's timed returns through simulated steps, and
 * checks when each one finishes or is cut off. Callbacks add to one shared counter, often with
 * different weights, so that the total shows which of them ran. The expected numbers rest on 60
 * steps to a second.
 */
#include "platform/pool/SpawnPool.h"
#include "platform/tween/Tween.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace vq {
namespace {

class Timers : public EngineTest {
protected:
    Sequence Count(Wait wait) {
        co_await wait;
        ++count;
    }

    // Waiting a frame first gives the test time to store the handle that is stopped here. Stop
    // does not interrupt code that is already running, so the increment after it still happens.
    Sequence StopInside() {
        co_await NextFrame();
        handle.Stop();
        ++count;
    }

    Sequence Nest(Sequence inner) {
        co_await std::move(inner);
        count += 10;
    }

    Probe& owner = Probe::Create("owner");
    Object& object = owner.object();
    TimerHandle handle;
    int count = 0;
};

TEST_F(Timers, WaitsTakeTheirStepsAtEachTimeScale) {
    // Caps the loop for a wait that cannot end while time stands still. It has to stay above the
    // longest real wait in the table, 60 steps.
    constexpr int kNever = 100;
    const std::tuple<Wait, float, int> cases[] = {
        {Seconds(0.5f), 1, 30},     {Seconds(0.5f), 0.5f, 60}, {Seconds(0.5f), 0, kNever},
        {RealSeconds(0.5f), 0, 30}, {Seconds(0), 0, 1},        {Until([] { return true; }), 0, 1},
    };
    for (const auto& [wait, scale, expected] : cases) {
        Time().scale = scale;
        handle = owner.StartSequence(Count(wait));
        int steps = 0;
        for (; handle.IsRunning() && steps < kNever; ++steps) Step();
        EXPECT_EQ(steps, expected);
    }
}

TEST_F(Timers, ANestedSequenceHandsBackAtOnceUnlessItStoppedTheWhole) {
    owner.StartSequence(Nest(Count(NextFrame())));
    Step();
    // One step is enough for both parts: the inner sequence adds 1 and the outer one resumes
    // within the same step to add 10.
    EXPECT_EQ(std::exchange(count, 0), 11);
    handle = owner.StartSequence(Nest(StopInside()));
    Step(3);
    EXPECT_EQ(count, 1);
}

TEST_F(Timers, DeactivationEndsOnlySequences) {
    owner.StartSequence(Count(Seconds(0.1f)));
    owner.After(0.1f, [&] { count += 10; });
    tween::Scale(object, 2, 0.1f).OnComplete({&owner, [&] { count += 100; }});
    // Ends the running sequence for good, so reactivating does not revive it. The delayed call and
    // the tween carry on, giving 10 + 100 = 110.
    object.SetActive(false);
    EXPECT_FALSE(owner.StartSequence(Count(NextFrame())).IsRunning());
    Step(3);
    object.SetActive(true);
    Run(1);
    EXPECT_EQ(count, 110);
}

TEST_F(Timers, DestructionEndsEverythingSilently) {
    owner.StartSequence(Count(Seconds(0.1f)));
    owner.After(0.1f, [&] { ++count; });
    // The callback belongs to a separate object that outlives the tweened one, so its silence
    // shows that the tween itself ended.
    tween::Scale(object, 2, 0.1f).OnComplete({&Object::Create("watcher"), [&] { ++count; }});
    object.Destroy();
    Run(1);
    EXPECT_EQ(count, 0);
}

TEST_F(Timers, TheLaterOfTwoTweensOnAPropertyWins) {
    tween::Move(object, {100, 0}, 1).OnComplete({&owner, [&] { ++count; }});
    Step(5);
    // Takes over the position while the longer move still has most of its second to run. The
    // earlier tween no longer affects the result, yet it still completes and counts once.
    tween::AnchorMove(object, {0, 50}, 0.2f);
    Run(2);
    EXPECT_EQ(object.at, (Vec2{0, 50}));
    EXPECT_EQ(count, 1);
}

TEST_F(Timers, ATweenWaitsOutItsDelayLoopsAndStandsStillWhileFrozen) {
    tween::Rotate(object, 90, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Run(0.25f);
    // Set during the delay, this becomes the starting angle. A quarter second into the half-second
    // turn the angle is halfway from 30 to 90, so 60, and the return loop ends at 30 again.
    object.angle = 30;
    Run(0.5f);
    Time().scale = 0;
    Run(1);
    EXPECT_NEAR(object.angle, 60, 0.01f);
    Time().scale = 1;
    Run(0.75f);
    EXPECT_EQ(object.angle, 30);
}

TEST_F(Timers, APoolsTimedTakeBackBelongsToOneHandOut) {
    AddContent("Spark.xml", "<Object/>");
    Object::Create("EffectPool").Add<SpawnPool>();
    SpawnPool& pool = *SpawnPool::Named("Effect");
    Object& spark = pool.Spawn({"Spark"}, {5, 5}, 45);
    pool.Despawn(spark, 0.5f);
    pool.Despawn(spark);
    // Giving back an object twice must not put it in the pool twice, or the two spawns below would
    // both receive it.
    pool.Despawn(spark);

    EXPECT_EQ(&pool.Spawn({"Spark"}), &spark);
    EXPECT_EQ(spark.WorldMatrix().origin, Vec2{});
    EXPECT_EQ(spark.angle, 0);
    Object& second = pool.Spawn({"Spark"});
    pool.Despawn(second, 0.5f);
    // Runs past the half-second return asked for in the spark's first use. That request must not
    // touch its second use, so only the other object goes back.
    Run(1);
    EXPECT_THAT(pool.Spawned(), testing::ElementsAre(&spark));
}

}  // namespace
}  // namespace vq
