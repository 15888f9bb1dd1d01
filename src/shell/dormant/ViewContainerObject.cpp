/*
 * Registers `ViewContainerObject` as a component, without adding any behaviour.
 */
#include "shell/dormant/ViewContainerObject.h"

#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(ViewContainerObject);

}  // namespace vq
