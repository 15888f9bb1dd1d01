/*
 * Flies a reward icon to its target in a chain of tweens, each started by the end of the one
 * before: an optional swell, the flight, then the closing particles.
 */
#include "skills/interface/Fx_ClampItem.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"

namespace vq {
namespace {

constexpr float kSwell = 1.5f;
constexpr float kSwellSeconds = 1;

}  // namespace

VQ_COMPONENT(Fx_ClampItem);

void Fx_ClampItem::describe(Schema<Fx_ClampItem>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(icon, particleDone, txtValue, useScaleIcon);
}

void Fx_ClampItem::OnRun(Vec2 from, Vec2 to, float duration, float delay, Action done, int value) {
    object().SetPosition(from);
    LogDebug("to ({}, {})", to.x, to.y);
    arrived = std::move(done);
    if (txtValue) txtValue->SetText(Format("x{0}", value));
    if (!useScaleIcon) return Fly(to, duration, delay);

    const Vec2 restScale = icon->scale;
    // The values are captured by copy because this runs after OnRun has returned.
    const auto leave = [=, this] {
        tween::Scale(*icon, restScale, duration).SetDelay(delay).SetEase(Ease::InBack);
        Fly(to, duration, delay);
    };
    // The swell comes before the delay: with a delay of 0.5 and a duration of 0.8, the icon lands
    // after 2.3 seconds instead of 1.3.
    tween::Scale(*icon, restScale * kSwell, kSwellSeconds).OnComplete({this, leave});
}

void Fx_ClampItem::Fly(Vec2 to, float duration, float delay) {
    const auto land = [this] {
        arrived();
        StartSequence(Finish());
    };
    tween::LocalMove(object(), to, duration).SetDelay(delay).SetEase(Ease::InBack).OnComplete({this, land});
}

Sequence Fx_ClampItem::Finish() {
    if (txtValue) txtValue->SetText("");
    icon->SetActive(false);
    // Only the icon and text vanish at once; the object has to outlive its particles.
    if (particleDone) particleDone->Play();
    while (particleDone && particleDone->IsPlaying()) co_await NextFrame();
    object().Destroy();
}

}  // namespace vq
