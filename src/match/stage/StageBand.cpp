#include "match/stage/StageBand.h"

#include "platform/render/Painter.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

void Scroll(const Object& object, float tilesPerSecond) {
    object.Get<StageBand>().offset = float(std::fmod(Time().now * tilesPerSecond, 1));
}

}  // namespace

VQ_COMPONENT(StageBand);
VQ_COMPONENT(ScrollTexture);
VQ_COMPONENT(Parallax);

void StageBand::describe(Schema<StageBand>& schema) {
    schema.Base<Drawable>();
    VQ_FIELDS(sprite, stretch, hiddenBelow, offset);
}

void StageBand::Draw(Painter& painter) {
    Rect open = painter.VisibleRect();
    if (hiddenBelow) open.min.y = std::max(open.min.y, (object().WorldMatrix().Inverse() * Vec2{0, *hiddenBelow}).y);
    if (open.min.y >= open.max.y) return;

    const Rect tile = sprite.Bounds();
    const Rect strip{{open.min.x, tile.min.y}, {open.max.x, tile.max.y}};
    const Painter clipped = hiddenBelow ? painter.Clipped(open) : painter;
    if (stretch) return clipped.Draw(sprite, strip, {color});
    clipped.DrawTiled(sprite, strip, tile.Size().x, -offset * tile.Size().x, {color});
}

void ScrollTexture::describe(Schema<ScrollTexture>& schema) {
    VQ_FIELDS(scrollSpeed);
}

void ScrollTexture::Update() {
    Scroll(object(), scrollSpeed);
}

void Parallax::describe(Schema<Parallax>& schema) {
    VQ_FIELDS(speed);
}

void Parallax::Update() {
    Scroll(object(), speed);
}

}  // namespace vq
