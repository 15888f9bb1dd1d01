/*
 * Keeps a shared list of canvases in the order they were enabled, from which `Sorted` takes the
 * live ones, by layer, then by order, with ties left as enabled. A canvas with none above it takes
 * the screen's size again at every update.
 */
#include "platform/render/Canvas.h"

#include "platform/scene/Schema.h"

namespace vq {
namespace {

struct EnabledCanvases {
    Refs<Canvas> all;
};

}  // namespace

VQ_COMPONENT(Canvas);
VQ_COMPONENT(CanvasGroup);
VQ_COMPONENT(RectMask);

void Drawable::describe(Schema<Drawable>& schema) {
    VQ_FIELDS(color, layer, order);
}

void Canvas::describe(Schema<Canvas>& schema) {
    VQ_FIELDS(layer, worldLayer, order);
}

void CanvasGroup::describe(Schema<CanvasGroup>& schema) {
    VQ_FIELDS(alpha, interactable, blocksTouches);
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> live;
    for (const Ref<Canvas>& canvas : Shared<EnabledCanvases>().all) {
        if (canvas && canvas->IsLive()) live.push_back(canvas.Get());
    }
    std::ranges::stable_sort(live, {}, [](const Canvas* canvas) { return std::pair(canvas->layer, canvas->order); });
    return live;
}

void Canvas::OnEnable() {
    Refs<Canvas>& all = Shared<EnabledCanvases>().all;
    // Enabling again moves the canvas to the end instead of listing it twice, and empty references
    // go too.
    std::erase_if(all, [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
    all.push_back(this);
    Update();
}

void Canvas::Update() {
    const Object* parent = object().Parent();
    if (!parent || !parent->FindInParents<Canvas>()) object().size = Shared<ScreenShape>().CanvasSize();
}

}  // namespace vq
