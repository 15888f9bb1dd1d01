#pragma once

#include <vector>

#include "platform/render/backend/Atlas.h"
#include "platform/render/backend/Occlusion.h"
#include "platform/render/backend/Polygon.h"

namespace vq {

/// One frame's shapes, turned into as few draw calls and as few filled pixels as their order allows. Colours are
/// premultiplied, so plain and additive shapes share a call, and only a change of texture starts another.
class DrawList {
public:
    void Begin(Vec2 screenSize);
    /// A triangle or a quad. The stamp is not read before `Finish`.
    void Add(const Stamp& stamp, std::span<const ScreenVertex> corners, const Rect& clip);
    void Finish();
    void Submit(SDL_Renderer* renderer) const;

    int DrawCalls() const { return Count(batches); }
    int Triangles() const { return Count(indices) / 3; }
    float Overdraw() const { return filledPixels / (screen.max.x * screen.max.y); }

private:
    struct Shape {
        const Stamp* stamp;
        Rect clip;
        std::size_t first;
        std::size_t count;
        bool patched = false;  ///< Large and upright, so worth drawing patch by patch.
    };
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };
    struct Batch {
        SDL_Texture* texture;
        bool blended;
        int firstVertex;
        int firstIndex;
        int vertexCount = 0;
        int indexCount = 0;
    };

    std::span<const ScreenVertex> CornersOf(const Shape& shape) const { return {&corners[shape.first], shape.count}; }
    bool DeservesPatches(const Shape& shape) const;
    void TrimHidden();
    Rect Visible(const Shape& shape, const Patch& patch) const;
    void EmitPatches(const Shape& shape);
    void EmitWhole(const Shape& shape);
    void Emit(const Stamp& stamp, std::span<const ScreenVertex> polygon, bool blended);

    Rect screen;
    Occlusion occlusion;
    float filledPixels = 0;
    std::vector<ScreenVertex> corners;
    std::vector<Shape> shapes;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace vq
