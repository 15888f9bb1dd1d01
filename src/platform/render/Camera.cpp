/*
 * Chooses the main camera and gives the transform from the world into its view. Of the cameras in
 * the shared list, the live one enabled last wins.
 */
#include "platform/render/Camera.h"

#include "platform/render/Canvas.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

struct EnabledCameras {
    Refs<Camera> all;
};

}  // namespace

VQ_COMPONENT(Camera);

void Camera::describe(Schema<Camera>& schema) {
    VQ_FIELDS(halfHeight);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (const Ref<Camera>& camera : Shared<EnabledCameras>().all) {
        if (camera && camera->IsLive()) main = camera.Get();
    }
    return main;
}

Affine Camera::MainView() {
    const Camera* camera = Main();
    return camera ? camera->View() : Affine{};
}

void Camera::OnEnable() {
    Refs<Camera>& all = Shared<EnabledCameras>().all;
    // Enabling again moves a camera to the end. Disabled ones stay listed, and Main skips them.
    std::erase_if(all, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
    all.push_back(this);
}

Vec2 Camera::HalfExtent() const {
    return {halfHeight * Shared<ScreenShape>().Aspect(), halfHeight};
}

Affine Camera::View() const {
    // A half height of kHeight / 2 gives zoom 1; a larger one shows more, smaller.
    const float zoom = 2 * halfHeight / ScreenShape::kHeight;
    return Affine::From(object().Position(), object().WorldAngle(), {zoom, zoom}).Inverse();
}

}  // namespace vq
