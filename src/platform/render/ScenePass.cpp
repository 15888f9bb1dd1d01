/*
 * Walks the object tree, collects the live drawables with the painter and the depth that each
 * inherits, then sorts and draws them. `Visit` only gathers, since the tree's order is not the
 * drawing order, and `Run` draws once the whole tree is known. `DrawScene` then passes on the
 * pictures that were wished for to the frame's stamps.
 */
#include "platform/render/ScenePass.h"

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Foresight.h"
#include "platform/render/Painter.h"
#include "platform/render/Pictures.h"
#include "platform/render/backend/Frame.h"
#include "platform/scene/TypeInfo.h"
#include "platform/scene/World.h"

namespace vq {
namespace {

/// A world drawable sorts by its own layer and order, and one under a canvas by the canvas's.
struct Depth {
    CanvasLayer canvasLayer = CanvasLayer::World;
    SortingLayer worldLayer = SortingLayer::BG;
    int order = 0;
    int canvasRank = -1;

    // Compares the fields in the order they are declared, so moving one changes what lands on top.
    // The rank of -1 puts a world drawable behind a canvas that is otherwise equal.
    auto operator<=>(const Depth&) const = default;
};

class ScenePass {
public:
    explicit ScenePass(Frame& frame) : frame(frame), canvases(Canvas::Sorted()) {
        const float scale = frame.size.y / ScreenShape::kHeight;
        // Puts the canvas's origin at the middle of the screen with +y up, and fits `kHeight`
        // units into its height.
        canvasView = Affine::From(frame.size / 2, 0, {scale, -scale});
    }

    void Run() {
        const Painter world(frame, canvasView * Camera::MainView());
        for (const Object* object : Shared<World>().Root().Children()) Visit(*object, world, std::nullopt);

        std::vector<std::pair<Depth, int>> sorted;
        sorted.reserve(items.size());
        // The index settles equal depths, so those keep the order of the visit: a parent before
        // its children, and siblings in turn.
        for (int i = 0; i < Count(items); ++i) sorted.emplace_back(items[i].depth, i);
        std::ranges::sort(sorted);
        for (const auto& [depth, index] : sorted) {
            Guarded([&, &item = items[index]] { item.drawable->Draw(item.painter); });
        }
    }

private:
    struct Item {
        Depth depth;
        Drawable* drawable;
        Painter painter;
    };

    void Visit(const Object& object, const Painter& outer, std::optional<Depth> canvasDepth) {
        if (!object.IsActive() || object.scale.x == 0 || object.scale.y == 0) return;
        Painter painter = outer.Moved(object.LocalMatrix());
        if (const auto* canvas = object.Find<Canvas>()) {
            if (!canvas->IsLive()) return;
            // An outermost canvas starts from a new painter that leaves out the camera. A nested
            // one keeps the painter it was given and changes only the depth.
            if (!canvasDepth) painter = Painter(frame, canvasView).Moved(object.WorldMatrix());
            canvasDepth = DepthOf(*canvas);
        }
        if (const auto* group = object.Find<CanvasGroup>(); group && group->IsLive())
            painter = painter.Faded(group->alpha);

        for (const auto& component : object.Components()) {
            auto* drawable = component->IsLive() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
            if (!drawable) continue;
            const Depth own{CanvasLayer::World, drawable->layer, drawable->order};
            items.push_back({canvasDepth.value_or(own), drawable, painter});
        }

        if (object.Children().empty()) return;
        // Comes after the object's own drawables are collected, so the mask clips only what is
        // below it, whereas the group's fade reaches both.
        if (const auto* mask = object.Find<RectMask>(); mask && mask->IsLive())
            painter = painter.Clipped(object.LocalRect());
        for (const Object* child : object.Children()) Visit(*child, painter, canvasDepth);
    }

    Depth DepthOf(const Canvas& canvas) const {
        const int rank = int(std::ranges::find(canvases, &canvas) - canvases.begin());
        // Outside the world the sorting layer is held at one value, so that it cannot affect the
        // order there.
        return {canvas.layer, canvas.layer == CanvasLayer::World ? canvas.worldLayer : SortingLayer::BG, canvas.order,
                rank};
    }

    Frame& frame;
    std::vector<Canvas*> canvases;
    Affine canvasView;
    std::vector<Item> items;
};

}  // namespace

void DrawScene(Frame& frame) {
    Shared<ScreenShape>().pixels = frame.size;
    ScenePass(frame).Run();
    Guarded([] { Shared<Foresight>().LookAhead(); });
    // Taken last, so that wishes made while drawing or looking ahead go out in the same frame. The
    // scale changes from canvas units to pixels on the way.
    for (const auto& [name, scale] : Shared<Pictures>().TakeWishes()) {
        const Picture* picture = Shared<Pictures>().Find(name);
        if (picture) frame.stamps.Prewarm(*picture, scale * frame.size.y / ScreenShape::kHeight);
    }
}

}  // namespace vq
