#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Keeps a label on a turning disc the right way up: past a quarter turn either way it turns half round, so that it
/// never reads upside down, wherever the disc stops.
class StayReadable : public Component {
public:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};

}  // namespace vq
