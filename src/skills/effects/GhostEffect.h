#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace vq {

class SkeletonGhost;

/// Switches a fighter's trail of after-images.
class GhostEffect : public Component {
public:
    static void describe(Schema<GhostEffect>& schema);

    /// The trail keeps the colour that its template gives it.
    void RunGhostFx(Color /*color*/ = {}) { Switch(true); }
    void StopGhostFx() { Switch(false); }
    void SetSprSortingOrder(int /*order*/) {}

private:
    void Switch(bool on);

    Ref<SkeletonGhost> skeletonGhost;
};

}  // namespace vq
