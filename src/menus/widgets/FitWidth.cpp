#include "menus/widgets/FitWidth.h"

#include "platform/core/Shared.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(FitWidth);

void FitWidth::Update() {
    const float scale = std::min(1.0f, Shared<ScreenShape>().CanvasSize().x / object().size.x);
    object().scale = {scale, scale};
}

}  // namespace vq
