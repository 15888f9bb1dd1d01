/*
 * Sets the object's x from the screen's aspect once, at Start, and keeps its y.
 */
#include "menus/widgets/MenuIcon.h"

#include "platform/core/Shared.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(MenuIcon);

void MenuIcon::Start() {
    constexpr float kOffsetPerAspect = 125;
    // An aspect of 2 gives 250.
    object().SetLocalPosition({Shared<ScreenShape>().Aspect() * kOffsetPerAspect, object().LocalPosition().y});
}

}  // namespace vq
