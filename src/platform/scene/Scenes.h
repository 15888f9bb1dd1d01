#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace vq {

/// Loads scenes by build index, which is their place in content/scenes/build.json. Reached as `Shared<Scenes>()`.
class Scenes {
public:
    /// The scenes' paths by build index. Throws a `ContentError` when there are none, since the game starts in the
    /// first.
    static std::vector<std::string> BuildList();

    /// Replaces the scene at the start of the next step.
    void Load(int buildIndex);
    /// The same for a scene outside the list, such as a test's, which then stands in for a build index.
    void Load(std::string path, int buildIndex = -1);

    /// 0 while a load is pending, and exactly 1 after it.
    float Progress() const { return pending ? 0.0f : 1.0f; }
    int ActiveIndex() const { return activeIndex; }

    /// With the build index: after the scene's wakes and enables, before its first-frame calls.
    Event<int> onLoaded;

    /// For the engine.
    void RunPendingLoad();

private:
    struct Request {
        std::string path;
        int buildIndex;
    };

    std::optional<Request> pending;
    int activeIndex = -1;
};

}  // namespace vq
