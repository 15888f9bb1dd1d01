/*
 * Lays out a beam from a single length, which starts as the sum of the three pieces' widths: the
 * end piece, the box and the middle are all placed or sized from it.
 */
#include "skills/dormant/FingerBeam.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"

namespace vq {

namespace {

float Width(const Ref<SpriteRenderer>& piece) {
    return piece->Bounds().Size().x;
}

}  // namespace

VQ_COMPONENT(FingerBeam);

void FingerBeam::describe(Schema<FingerBeam>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(startPoint, midPoint, endPoint, moveSpeed);
}

void FingerBeam::Launch() {
    SetLength(Width(startPoint) + Width(midPoint) + Width(endPoint));
}

void FingerBeam::SetLength(float length) {
    currentDistance = length;
    const Object& root = startPoint->object();
    endPoint->object().SetPosition(root.Position() + root.WorldMatrix().x.Normalized() * length);
    if (auto* body = object().Find<BoxCollider>()) {
        // Shifted by half its length, the box starts at the object's origin and reaches to the
        // beam's end.
        body->size.x = length;
        body->offset = {length / 2, 0};
    }
    // The middle fills what the ends leave: at launch that is its own width, so one repeat.
    const float repeats = (length - Width(startPoint) - Width(endPoint)) / Width(midPoint);
    midPoint->object().scale.x = repeats;
    midPoint->tiles = repeats;
}

}  // namespace vq
