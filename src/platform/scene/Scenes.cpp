#include "platform/scene/Scenes.h"

#include "platform/resources/Asset.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/World.h"

namespace vq {

void Scenes::Load(int buildIndex) {
    const auto paths = LoadAsset<std::vector<std::string>>("scenes/build");
    if (!InRange(buildIndex, paths)) return LogFault("There is no scene with the build index {}", buildIndex);
    Load(paths[buildIndex], buildIndex);
}

void Scenes::Load(std::string path, int buildIndex) {
    pending = {std::move(path), buildIndex};
}

void Scenes::RunPendingLoad() {
    if (!pending) return;
    const Request request = *std::exchange(pending, std::nullopt);
    Guarded([&] {
        Blueprint::Load(request.path);  // A scene that cannot be read leaves the old one standing.
        World& world = Shared<World>();
        world.UnloadScene();
        activeIndex = request.buildIndex;
        Time().sceneLoadedAt = Time().now;
        world.Unpack(InstantiateInactive({request.path}));
        onLoaded(activeIndex);
    });
}

}  // namespace vq
