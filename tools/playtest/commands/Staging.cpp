// Putting a scene or a template on the screen, to look at it or to test it alone.
#include "platform/render/Canvas.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"
#include "tools/playtest/Registry.h"

namespace vq {
namespace {

/// The parents of what `show` has made.
struct Exhibits : Refs<Object> {};

}  // namespace

PLAYTEST_COMMAND(scene, "scene PATH") {
    if (game.Started()) {
        Shared<Scenes>().Load(arguments.Word());
        return game.Step();
    }
    game.options.firstScene = arguments.Word();
    game.Start();
}

PLAYTEST_COMMAND(show, "show [world] TEMPLATE [X Y]") {
    const bool inWorld = arguments.Take("world");
    const Prefab prefab{arguments.Word()};
    if (!game.Started()) game.Run("scene scenes/Empty");

    Object& stand = Object::Create("Shown");
    Shared<Exhibits>().push_back(stand);
    Object& shown = InstantiateInactive(prefab, &stand);
    if (!inWorld && !shown.Find<Canvas>()) stand.Add<Canvas>().layer = CanvasLayer::Dialogs;
    if (!arguments.Empty()) shown.at = {arguments.Number(), arguments.Number()};
    shown.SetActive(true);
    game.Step();
}

PLAYTEST_COMMAND(unshow, "unshow") {
    game.RequireStarted();
    for (const Ref<Object>& stand : std::exchange(Shared<Exhibits>(), {})) {
        if (stand) stand->DestroyNow();
    }
    game.Step();
}

PLAYTEST_COMMAND(language, "language COLUMN") {
    game.RequireStarted();
    Shared<Localization>().SetLanguage(arguments.Word());
    game.Step();
}

}  // namespace vq
