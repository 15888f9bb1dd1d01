#include "match/stage/FollowCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

/// The view that the scenery is composed for.
constexpr float kRestHalfHeight = 80;
/// While the view's lower edge is below this, every horizon stays on the floor's far edge.
constexpr float kLiftOff = -20;

}  // namespace

VQ_COMPONENT(FollowCamera);

void FollowCamera::describe(Schema<FollowCamera>& schema) {
    VQ_FIELDS(ratio, rise);
}

void FollowCamera::Awake() {
    horizon = object().at.y;
    restScale = object().scale;
}

void FollowCamera::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Rect view = camera->ViewRect();
    const float climb = std::max(0.0f, view.min.y - kLiftOff);
    object().at = {view.Centre().x * ratio, horizon + climb * rise};
    object().scale = restScale * Lerp(1.0f, camera->halfHeight / kRestHalfHeight, ratio);
}

}  // namespace vq
