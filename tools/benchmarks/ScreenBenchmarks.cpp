#include "platform/core/EnumNames.h"
#include "platform/device/Heap.h"
#include "platform/scene/Prefab.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/ViewIndex.h"
#include "tools/benchmarks/Measure.h"

namespace vq {
namespace {

/// Where no guide, gift or sale is in the way.
const std::initializer_list<std::string> kQuietMenu{"pref trove.first 1", "pref isCollectDailyGift 1",
                                                    "pref campaign.target.level 3"};

void EnterMenu(WatchedGame& watched) {
    watched.Watch({"tap BootGameManager.btnPlay", "until /view == \"MenuView\"", "wait 1"});
}

/// The aim is 99 % of frames under 20 ms.
void MenuFrames(benchmark::State& state) {
    WatchedGame watched(kQuietMenu);
    EnterMenu(watched);
    for (auto _ : state) Report(state, watched.Watch({"wait 10"}));
}
BENCHMARK(MenuFrames)->Iterations(1)->Unit(benchmark::kSecond);

/// The main screens and three battles in one run, for the peak of memory. The aim is under 200 MiB.
void LongSession(benchmark::State& state) {
    WatchedGame watched(kQuietMenu);
    EnterMenu(watched);
    for (auto _ : state) {
        for (const char* view : {"ShopView", "SelectMapView", "ArenaView", "CasinoView", "BattlePassView"})
            watched.Watch({fmt::format("open view {}", view), "wait 0.5"});
        for (const char* battle : {"battle 2 1", "battle 6 15", "battle 11 15"})
            Report(state, watched.Watch({battle, "autoplay on", "wait 6"}));
    }
}
BENCHMARK(LongSession)->Iterations(1)->Unit(benchmark::kSecond);

/// A first opening from the main menu, and its first second. The aim is that no frame takes over 50 ms.
void Open(benchmark::State& state, const std::string& what) {
    WatchedGame watched(kQuietMenu);
    EnterMenu(watched);
    try {
        for (auto _ : state) Report(state, watched.Watch({"open " + what, "wait 1"}));
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

/// One older screen has a template but no place in the pool, so nothing can open it.
std::string_view PooledName(ViewIndex view) {
    return view == ViewIndex::UnlockFighterView ? "" : EnumName(view);
}

template <class Index, class TemplateOf>
void RegisterOpenings(std::string_view kind, TemplateOf templateOf) {
    for (int number = 0; number < detail::kEnumeratorCount; ++number) {
        const auto index = static_cast<Index>(number);
        if (EnumName(index).empty() || !Prefab{fmt::format("ui/{}s/{}", kind, templateOf(index))}.Exists()) continue;
        const std::string name = fmt::format("Open/{}/{}", kind, EnumName(index));
        benchmark::RegisterBenchmark(name.c_str(), Open, fmt::format("{} {}", kind, EnumName(index)))
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

}  // namespace
}  // namespace vq

int main(int argc, char** argv) {
    vq::UseOneWarmHeap();
    {
        const vq::Host host({.loadsScene = false});
        vq::RegisterOpenings<vq::ViewIndex>("view", vq::PooledName);
        vq::RegisterOpenings<vq::DialogIndex>("dialog", vq::TemplateName);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
}
