/*
 * Finds the guide that the back key must obey by scanning the active components, so a guide on an
 * inactive object is not found.
 */
#include "shell/common/Guide.h"

#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(Guide);

void Guide::describe(Schema<Guide>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(backKeyAdvances);
}

Guide* Guide::Running() {
    Guide* last = nullptr;
    for (Component* component : ActiveComponents()) {
        auto* guide = dynamic_cast<Guide*>(component);
        // When several run at once, the last in the scan wins.
        if (guide && guide->isTutorialRunning) last = guide;
    }
    return last;
}

}  // namespace vq
