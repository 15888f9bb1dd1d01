/*
 * Sets both axes to one scale each update: a width of 1200 on a 900 canvas gives 0.75.
 */
#include "platform/ui/FitWidth.h"

#include "platform/render/Canvas.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(FitWidth);

void FitWidth::Update() {
    const float room = Shared<ScreenShape>().CanvasSize().x;
    const float scale = object().size.x > room ? room / object().size.x : 1;
    object().scale = {scale, scale};
}

}  // namespace vq
