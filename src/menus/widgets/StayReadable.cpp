/*
 * Turns the label against its parent's world angle after the frame's updates.
 */
#include "menus/widgets/StayReadable.h"

#include <cmath>

#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(StayReadable);

void StayReadable::LateUpdate() {
    Object& label = object();
    const float turned = label.Parent() ? label.Parent()->WorldAngle() : 0;
    // Brings the angle into -180 to 180: 350 becomes -10 and stays, 200 becomes -160 and flips.
    const float upright = std::remainder(turned, 360.0f);
    label.angle = std::abs(upright) > 90 ? 180 : 0;
}

}  // namespace vq
