/*
 * Holds at most one requested load until `RunPendingLoad` swaps the scenes, so `Load` itself
 * destroys nothing. A newer request replaces one that has not run yet.
 */
#include "platform/scene/Scenes.h"

#include "platform/resources/Asset.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/World.h"

namespace vq {

namespace {

constexpr const char* kBuildList = "scenes/build";

}  // namespace

std::vector<std::string> Scenes::BuildList() {
    auto paths = LoadAsset<std::vector<std::string>>(kBuildList);
    if (paths.empty()) LoadAssetNode(kBuildList).Fail("lists no scene");
    return paths;
}

void Scenes::Load(int buildIndex) {
    const auto paths = BuildList();
    if (!InRange(buildIndex, paths)) return LogFault("There is no scene with the build index {}", buildIndex);
    Load(paths[buildIndex], buildIndex);
}

void Scenes::Load(std::string path, int buildIndex) {
    pending = {std::move(path), buildIndex};
}

void Scenes::RunPendingLoad() {
    if (!pending) return;
    // Taken out first, so a `Load` made by a callback below is kept for the next run, and a failed
    // load is not tried again.
    const Request request = *std::exchange(pending, std::nullopt);
    Guarded([&] {
        Blueprint::Load(request.path);  // A scene that cannot be read leaves the old one standing.
        World& world = Shared<World>();
        world.UnloadScene();
        // The index and the load time are set before `Unpack` wakes the new objects, so their
        // callbacks already see the new scene's values.
        activeIndex = request.buildIndex;
        Time().sceneLoadedAt = Time().now;
        world.Unpack(InstantiateInactive({request.path}));
        onLoaded(activeIndex);
    });
}

}  // namespace vq
