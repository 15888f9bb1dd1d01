#pragma once

#include <array>
#include <span>

#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace vq {

struct Frame;
struct Stamp;

struct Paint {
    Color color;  ///< Multiplies the picture.
    bool additive = false;
    bool grey = false;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;  ///< (0, 0) is the picture's top left corner and (1, 1) its bottom right.
    Color color;
};

/// What a drawable paints with, in its object's own coordinates. A small value: each `Moved` or `Clipped` gives
/// another painter and leaves this one as it was. An empty sprite paints plain colour.
class Painter {
public:
    /// `view` takes the world's, or the canvas's, coordinates to pixels.
    Painter(Frame& frame, const Affine& view);

    /// For something that stands at `place` within the present coordinates.
    Painter Moved(const Affine& place) const;
    /// In the coordinates of the world, or of the canvas, whatever the object does.
    Painter InWorld() const;
    /// Paints only inside the upright box around this rectangle.
    Painter Clipped(const Rect& rect) const;
    Painter Faded(float opacity) const;

    /// At its own size, with its pivot on the origin.
    void Draw(const Sprite& sprite, const Paint& paint = {}) const;
    /// Stretched over a rectangle; `part` is the piece of the picture to use, as in `Vertex::uv`.
    void Draw(const Sprite& sprite, const Rect& rect, const Paint& paint = {},
              const Rect& part = {{0, 0}, {1, 1}}) const;
    /// Nine-sliced. The borders keep `borderScale` times their size, and shrink where the rectangle is too small.
    void DrawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, float borderScale = 1) const;
    /// Repeated sideways every `tileWidth`, with a tile beginning at `origin`.
    void DrawTiled(const Sprite& sprite, const Rect& rect, float tileWidth, float origin,
                   const Paint& paint = {}) const;
    /// Convex, with the corners in order either way round.
    void DrawQuad(const Sprite& sprite, const std::array<Vertex, 4>& corners, const Paint& paint = {}) const;
    void DrawTriangle(const Sprite& sprite, const std::array<Vertex, 3>& corners, const Paint& paint = {}) const;
    /// Quads of four corners each, all from the picture's raster at its own size, however they warp it.
    void DrawMesh(const Sprite& sprite, std::span<const Vertex> quads, const Paint& paint = {}) const;

    /// Whether any of the rectangle can be seen.
    bool Shows(const Rect& rect) const;
    /// The box around all that can be seen.
    Rect VisibleRect() const;
    float PixelsPerUnit() const;

    /// For those that keep stamps of their own, as text does.
    Frame& Target() const { return *frame; }
    void DrawStamp(const Stamp& stamp, std::span<const Vertex> corners, const Paint& paint) const;

private:
    void DrawShape(const Sprite& sprite, std::span<const Vertex> corners, const Paint& paint) const;

    Frame* frame;
    Affine view;
    Affine toPixels;
    Rect clip;
    float alpha = 1;
};

}  // namespace vq
