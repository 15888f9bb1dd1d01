/*
 * Draws a flickering bolt between two objects as soft bands along random jagged paths. No path is
 * kept between frames: `Draw` seeds a generator from the stored seed and the time, and builds them
 * all anew. `JaggedPath` makes the points of strands and forks alike, and `DrawStrand` lays four
 * bands over each other along them.
 */
#include "platform/particles/LightningBolt.h"

#include "platform/core/Random.h"
#include "platform/render/Painter.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

constexpr int kStrandSegments = 16;
constexpr int kForkSegments = 4;
/// Each halving strays a little more than half as far as the one before, which makes the path jagged.
constexpr float kRoughness = 0.7f;

/// `segments` is a power of two.
std::vector<Vec2> JaggedPath(Vec2 from, Vec2 to, int segments, float jitter, RandomSource& random) {
    std::vector<Vec2> path(segments + 1, from);
    path.back() = to;
    // Points across the line and grows with its length. For a line of 100 with a jitter of 0.1,
    // the middle strays by up to 10, the next points by 7, then 4.9.
    Vec2 stray = (to - from).Rotated(90) * jitter;
    for (int half = segments / 2; half > 0; half /= 2, stray *= kRoughness) {
        // With 16 segments, the passes set point 8, then 4 and 12, then 2, 6, 10 and 14, then the
        // odd ones. Each lies between two points that are already set, which is why the count must
        // be a power of two.
        for (int i = half; i < segments; i += 2 * half) {
            path[i] = (path[i - half] + path[i + half]) / 2 + stray * random.Range(-1.0f, 1.0f);
        }
    }
    return path;
}

/// A band along the path that goes from `inner` on the path to `outer` at its edges, and narrows to `endShare`.
void DrawBand(const Painter& painter, const std::vector<Vec2>& path, float width, float endShare, Color inner,
              Color outer) {
    const int last = Count(path) - 1;
    const auto edge = [&](int i, float side) {
        // Taken from the neighbours on both sides, so that adjoining quads share their edge points
        // and leave no gap at a bend.
        const Vec2 along = (path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]).Normalized();
        const float reach = side * width / 2 * Lerp(1.0f, endShare, float(i) / last);
        return Vertex{path[i] + Vec2{-along.y, along.x} * reach, {}, outer};
    };
    for (int i = 0; i < last; ++i) {
        for (const float side : {-1.0f, 1.0f}) {
            painter.DrawQuad({}, {{{path[i], {}, inner}, {path[i + 1], {}, inner}, edge(i + 1, side), edge(i, side)}});
        }
    }
}

}  // namespace

VQ_COMPONENT(LightningBolt);

void LightningBolt::describe(Schema<LightningBolt>& schema) {
    schema.Base<Drawable>();
    VQ_FIELDS(start, end, width, glow, jitter, strands, forks, rate);
}

void LightningBolt::OnEnable() {
    // A seed of its own keeps bolts that show at the same time from flickering alike.
    seed = VisualRandom().Range(0, 1 << 30);
}

void LightningBolt::Draw(Painter& painter) {
    const Painter world = painter.InWorld().Faded(color.a);
    const Vec2 from = (start ? *start : object()).Position();
    // Without an `end`, the bolt goes to its own object, as it starts there without a `start`.
    const Vec2 to = (end ? *end : object()).Position();
    // With a rate of 20 the seed changes 20 times a second, and the frames in between repeat the
    // same random shape.
    RandomSource random(std::uint64_t(seed) + ToInt(Time().now * rate));
    // Counts down so that strand 0, the widest and the only one with forks, is drawn over the
    // others.
    for (int strand = strands - 1; strand >= 0; --strand) {
        const std::vector<Vec2> path = JaggedPath(from, to, kStrandSegments, jitter, random);
        for (int fork = 0; strand == 0 && fork < forks; ++fork) {
            // The range leaves out both ends of the path, so a fork always leaves from somewhere
            // along it.
            const Vec2 root = path[random.Range(1, kStrandSegments - 2)];
            const Vec2 way = (to - from).Rotated(random.Range(-55.0f, 55.0f)) * random.Range(0.12f, 0.25f);
            DrawStrand(world, JaggedPath(root, root + way, kForkSegments, jitter * 2, random), width * 0.6f, 0);
        }
        DrawStrand(world, path, strand == 0 ? width : width / 2, 0.7f);
    }
}

void LightningBolt::DrawStrand(const Painter& painter, const std::vector<Vec2>& path, float coreWidth,
                               float endShare) const {
    // Later bands cover earlier ones, so the white core comes last. For a core 10 wide, the three
    // after the glow are 24, 16 and 10 wide.
    DrawBand(painter, path, coreWidth * glow * 2, endShare, color.WithAlpha(0.6f), color.WithAlpha(0));
    DrawBand(painter, path, coreWidth * 2.4f, endShare, color.WithAlpha(1), color.WithAlpha(0.4f));
    DrawBand(painter, path, coreWidth * 1.6f, endShare, kWhite, kWhite.WithAlpha(0));
    DrawBand(painter, path, coreWidth, endShare, kWhite, kWhite.WithAlpha(0.4f));
}

}  // namespace vq
