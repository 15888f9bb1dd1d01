/*
 * Draws and scrolls repeating scenery. The two scrolling components share one helper, which sets
 * the sprite's offset from the clock and keeps no state of its own.
 */
#include "match/stage/StageBand.h"

#include "platform/render/Painter.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

void Scroll(const Object& object, float tilesPerSecond) {
    // The remainder keeps the offset within one tile: 0.5 tiles a second gives 1.5 after three
    // seconds, stored as 0.5.
    object.Get<SpriteRenderer>().offset = float(std::fmod(Time().now * tilesPerSecond, 1));
}

}  // namespace

VQ_COMPONENT(StageBand);
VQ_COMPONENT(ScrollTexture);
VQ_COMPONENT(Parallax);

void StageBand::describe(Schema<StageBand>& schema) {
    schema.Base<SpriteRenderer>();
    VQ_FIELDS(hiddenBelow);
}

StageBand::StageBand() {
    layer = SortingLayer::BG;
    tiled = true;
}

void StageBand::Draw(Painter& painter) {
    if (!hiddenBelow) return SpriteRenderer::Draw(painter);
    Rect open = painter.VisibleRect();
    // Brings the world height into the band's own space. The min leaves an empty rectangle, not an
    // inverted one, when the floor covers the whole view.
    open.min.y = std::min(open.max.y, (object().WorldMatrix().Inverse() * Vec2{0, *hiddenBelow}).y);
    Painter aboveFloor = painter.Clipped(open);
    SpriteRenderer::Draw(aboveFloor);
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
