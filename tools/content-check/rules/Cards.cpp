#include "platform/scene/Prefab.h"
#include "platform/ui/ClipPlayer.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

void CheckEvents(Object& card, std::string_view path) {
    for (const Clip& clip : card.Get<ClipPlayer>().Clips()) {
        const bool isOpening = clip.name == "OPEN" || clip.name == "OPEN_COIN" || clip.name == "OPEN_SL";
        const int wanted = isOpening ? 1 : 0;
        if (Count(clip.event) != wanted) LogFault("{}.xml: {} must have {} events", path, clip.name, wanted);
    }
}

}  // namespace

/// The event is the grant, and any event lets the player tap on.
CONTENT_RULE(ACardOpensWithOneEvent) {
    findings.Try("ui/shop/Card.xml", [] { CheckTemplate("ui/shop/Card", CheckEvents); });
}

}  // namespace vq
