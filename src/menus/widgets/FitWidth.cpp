/*
 * Rescales the object in each frame, so it follows a canvas that changes its width.
 */
#include "menus/widgets/FitWidth.h"

#include "platform/core/Shared.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(FitWidth);

void FitWidth::describe(Schema<FitWidth>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(reserved);
}

void FitWidth::Update() {
    // An 800 wide object with 100 reserved on a 700 wide canvas gets 600 / 800 = 0.75.
    const float scale = std::clamp((Shared<ScreenShape>().CanvasSize().x - reserved) / object().size.x, 0.5f, 1.0f);
    object().scale = {scale, scale};
}

}  // namespace vq
