/*
 * Times three costs of the platform without the game: a step with many objects, a redraw of many
 * sprites and a commit of the preferences. Each benchmark prepares its objects before the loop
 * over the state, because only the loop is timed. The two that need an engine start a Host that
 * loads no scene.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Random.h"
#include "platform/device/Host.h"
#include "platform/render/Display.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tween.h"

namespace vq {
namespace {

class Drifter : public Component {
public:
    void Update() override { object().at.x += Time().delta; }

    Sequence Spin() {
        // Never finishes, so the sequences are all still running however many steps are measured.
        while (true) {
            object().angle += 1;
            co_await NextFrame();
        }
    }
};

VQ_COMPONENT(Drifter);

/// 2,000 objects that all update, 200 sequences that resume at every step, and 200 tweens. The aim is under 0.2 ms.
void BusyStep(benchmark::State& state) {
    Host host({.loadsScene = false});
    for (int i = 0; i < 2000; ++i) {
        Drifter& drifter = Object::Create("Drifter").Add<Drifter>();
        // The remainders keep the two kinds apart: objects 0, 10, 20 and so on spin, while 1, 11,
        // 21 and so on scale, which makes 200 of each.
        if (i % 10 == 0) drifter.StartSequence(drifter.Spin());
        if (i % 10 == 1) tween::Scale(drifter.object(), 2, 1).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) host.engine.Step();
}
BENCHMARK(BusyStep)->Unit(benchmark::kMillisecond);

/// 400 sprites of four pictures, which share an atlas and so should take one call.
void SpritesOfOneAtlas(benchmark::State& state) {
    constexpr const char* kPictures[] = {"icons/gem", "icons/coin", "icons/energy", "icons/star"};
    const Host host({.loadsScene = false});
    Display display({.offscreen = true});
    for (int i = 0; i < 400; ++i) {
        Object& object = Object::Create("Sprite");
        object.at = Random().InsideUnitCircle() * 320;
        SpriteRenderer& renderer = object.Add<SpriteRenderer>();
        // Neighbours get different pictures, so they can share a call only through the atlas.
        renderer.sprite = {kPictures[i % 4]};
        renderer.size = {40, 40};
    }
    // Whatever the first draw has to load or build stays out of the timing.
    display.Draw();
    for (auto _ : state) {
        display.Draw();
        display.Present();
    }
    state.counters["drawCalls"] = display.Stats().drawCalls;
    state.counters["triangles"] = display.Stats().triangles;
}
BENCHMARK(SpritesOfOneAtlas)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A step that changes a number and a record of 2 kB.
void PreferenceCommit(benchmark::State& state) {
    const TemporaryFolder folder;
    Preferences prefs;
    prefs.Open(folder.Path());
    int step = 0;
    for (auto _ : state) {
        prefs.SetInt("number", ++step);
        // Both values differ at each step, so that no commit finds them unchanged.
        prefs.SetString("record", std::to_string(step) + std::string(2000, '.'));
        prefs.Commit();
    }
}
// Time spent waiting for the disk is not processor time, so the real time is what counts.
BENCHMARK(PreferenceCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vq
