/*
 * Works out the whole animation from the time since it was shown. Enabling fixes the start time
 * and a random tilt; each draw then samples the curves and hands the base class a moved and faded
 * painter.
 */
#include "skills/effects/FxSprite.h"

#include "platform/core/Random.h"
#include "platform/render/Painter.h"
#include "platform/scene/Schema.h"

namespace vq {

namespace {

constexpr float kThrobsPerSecond = 9;

// With three values, a progress of 0.75 gives place 1.5, halfway between the second and the third.
// An empty curve counts as 1 throughout.
float Sample(const std::vector<float>& curve, float progress) {
    if (curve.size() < 2) return curve.empty() ? 1 : curve.front();
    const float place = progress * float(curve.size() - 1);
    // At progress 1 the place is the last index, so this steps back to keep `before + 1` inside
    // the curve.
    const int before = std::min(ToInt(place), Count(curve) - 2);
    return Lerp(curve[before], curve[before + 1], place - float(before));
}

}  // namespace

VQ_COMPONENT(FxSprite);

void FxSprite::describe(Schema<FxSprite>& schema) {
    schema.Base<SpriteRenderer>();
    VQ_FIELDS(delay, seconds, repeat, grow, growY, alpha, slide, spin, tilt, throb);
}

void FxSprite::OnEnable() {
    SpriteRenderer::OnEnable();
    startedAt = Time().now + delay;
    startAngle = VisualRandom().Range(-tilt, tilt);
}

float FxSprite::Progress(float age) const {
    return repeat ? std::fmod(age / seconds, 1.0f) : Clamp01(age / seconds);
}

void FxSprite::Draw(Painter& painter) {
    const auto age = float(Time().now - startedAt);
    if (age < 0) return;
    const float progress = Progress(age);
    const float opacity = Sample(alpha, progress);
    const float swell = Sample(grow, progress) * (1 + throb * std::sin(age * kThrobsPerSecond * 2 * kPi));
    if (opacity <= 0 || swell <= 0) return;

    const Vec2 scale{swell, swell * Sample(growY, progress)};
    // Spin follows age and not progress, so a repeating picture keeps turning while its slide
    // starts over.
    Painter moved = painter.Moved(Affine::From(slide * progress, startAngle + spin * age, scale)).Faded(opacity);
    SpriteRenderer::Draw(moved);
}

}  // namespace vq
