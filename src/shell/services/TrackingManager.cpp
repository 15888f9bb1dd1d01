/*
 * Registers the tracking component, whose methods accept events and do nothing.
 */
#include "shell/services/TrackingManager.h"

#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(TrackingManager);

}  // namespace vq
