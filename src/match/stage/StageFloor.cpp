#include "match/stage/StageFloor.h"

#include "platform/render/Painter.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

// A quad maps its picture without perspective, so a tile is cut into cells too small for that to show.
constexpr int kColumns = 16;
constexpr int kRows = 8;

}  // namespace

VQ_COMPONENT(StageFloor);

void StageFloor::describe(Schema<StageFloor>& schema) {
    schema.Base<Drawable>();
    VQ_FIELDS(sprite, vanishing, footing);
}

void StageFloor::Draw(Painter& painter) {
    const Rect view = painter.VisibleRect();
    const Vec2 cell = sprite.Bounds().Size() * Vec2{1.0f / kColumns, 1.0f / kRows};
    if (view.min.y >= 0 || cell.x <= 0) return;

    const float middle = view.Centre().x;
    std::vector<Vertex> quads;
    const auto addRow = [&](float farDepth, float nearDepth, float farV, float nearV) {
        const float reach = view.Size().x / 2 / Spread(farDepth);
        for (int column = ToInt(std::floor((middle - reach) / cell.x)); column * cell.x < middle + reach; ++column) {
            const int inTile = (column % kColumns + kColumns) % kColumns;
            const auto corner = [&](int side, float depth, float v) {
                const float x = middle + (float(column + side) * cell.x - middle) * Spread(depth);
                return Vertex{{x, -depth}, {float(inTile + side) / kColumns, v}, color};
            };
            quads.insert(quads.end(), {corner(0, farDepth, farV), corner(1, farDepth, farV),
                                       corner(1, nearDepth, nearV), corner(0, nearDepth, nearV)});
        }
    };

    for (float row = 0; row < kRows && row * cell.y < -view.min.y; ++row) {
        addRow(row * cell.y, (row + 1) * cell.y, row / kRows, (row + 1) / kRows);
    }
    // A view that looks further down than the picture goes gets more of its last row.
    if (-view.min.y > kRows * cell.y) addRow(kRows * cell.y, -view.min.y, 1, 1 - 1.0f / kRows);
    painter.DrawMesh(sprite, quads);
}

}  // namespace vq
