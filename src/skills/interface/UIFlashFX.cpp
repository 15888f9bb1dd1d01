/*
 * Repeats a sweep of light for as long as its sequence runs, resetting the light to its first
 * place and to clear before each pass.
 */
#include "skills/interface/UIFlashFX.h"

#include "platform/core/Random.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace vq {
namespace {

constexpr float kBrightest = 0.8f;

}  // namespace

VQ_COMPONENT(UIFlashFX);

void UIFlashFX::describe(Schema<UIFlashFX>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(Duration, Interval, mFlashFX);
}

void UIFlashFX::Awake() {
    if (const Object* child = object().FindChild("UIFlashFX"); child && !mFlashFX) mFlashFX = child->Find<Image>();
    if (mFlashFX) mFXInitPos = mFlashFX->object().at;
}

void UIFlashFX::OnEnable() {
    if (mFlashFX) StartSequence(Sweep());
}

Sequence UIFlashFX::Sweep() {
    // A random first wait puts pictures that are enabled together out of step.
    co_await Seconds(VisualRandom().Value());
    for (Object& light = mFlashFX->object();;) {
        // With an Interval shorter than Duration, the last pass would still be moving the light.
        tween::Kill(*mFlashFX);
        tween::Kill(light);
        mFlashFX->color = kWhite.WithAlpha(0);
        light.at = mFXInitPos;
        // Two loops of half the time fill one sweep: 0.3 seconds up and 0.3 down.
        tween::Fade(*mFlashFX, kBrightest, Duration / 2).SetLoops(2, LoopType::Yoyo);
        tween::AnchorMove(light, -mFXInitPos, Duration);
        co_await Seconds(Interval);
    }
}

}  // namespace vq
