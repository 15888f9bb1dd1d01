#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Marks an object that holds screens. It does nothing, and nothing looks for it yet.
class ViewContainerObject : public Component {};

}  // namespace vq
