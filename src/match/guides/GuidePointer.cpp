/*
 * Points a glow, a hand and a message bubble at a control and keeps them there if it moves. Show
 * stores the target and lays everything out at once, and LateUpdate repeats the layout. Positions
 * count from the middle of the canvas, so its edges lie at plus and minus half its size. The hand
 * is placed before the bubble, which has to avoid it.
 */
#include "match/guides/GuidePointer.h"

#include "platform/render/Canvas.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"

namespace vq {

namespace {

constexpr float kHandLength = 130;
constexpr float kBubbleGap = 44;
constexpr float kScreenMargin = 36;
constexpr float kTailInset = 60;
constexpr float kHandGap = 12;
constexpr Vec2 kGlowSpread{260, 220};

// std::clamp needs its lower bound not to exceed the upper one, and a limit can turn negative, as
// half.x - kTailInset does for a narrow bubble. Within(50, -20) gives 20.
float Within(float value, float limit) {
    return std::clamp(value, -std::abs(limit), std::abs(limit));
}

}  // namespace

VQ_COMPONENT(GuidePointer);

void GuidePointer::describe(Schema<GuidePointer>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(glow, hand, bubble, tail, message);
}

void GuidePointer::Show(Object& control, const std::string& messageKey, Side side) {
    target = &control;
    bubbleSide = side;
    bubble->SetActive(!messageKey.empty());
    message->SetKey(messageKey);
    object().SetActive(true);
    LateUpdate();
}

void GuidePointer::LateUpdate() {
    if (!target) return;
    const Rect control = target->WorldRect();
    const Vec2 centre = control.Centre();
    const Vec2 edge = Shared<ScreenShape>().CanvasSize() / 2;
    glow->SetPosition(centre);
    glow->size = control.Size() + kGlowSpread;

    // The hand comes from below and from the right, where there is room for it.
    const Vec2 reach = control.Size() * Vec2{0.32f, 0.2f};
    // With the edge at 540, a control 200 wide centred at 400 needs 400 + 64 + 130 = 594, so the
    // hand is mirrored to the left.
    hand->scale.x = centre.x + reach.x + kHandLength < edge.x ? 1 : -1;
    hand->scale.y = centre.y - reach.y - kHandLength > -edge.y ? 1 : -1;
    hand->SetPosition(centre + Vec2{reach.x, -reach.y} * hand->scale);

    // Auto puts the bubble above a control in the lower half and below any other.
    const float side = bubbleSide == Side::Auto ? (centre.y < 0 ? 1 : -1) : (bubbleSide == Side::Above ? 1 : -1);
    const Vec2 half = bubble->size / 2;
    const float widest = edge.x - half.x - kScreenMargin;
    float x = Within(centre.x, widest);
    bool handIsInTheWay = side != hand->scale.y;
    if (handIsInTheWay && bubbleSide != Side::Auto) {
        // On a chosen side the bubble steps aside from the hand, if it still reaches over the control from there.
        const float fingerTip = centre.x + reach.x * hand->scale.x;
        const float aside = Within(fingerTip - hand->scale.x * (kHandGap + half.x), widest);
        const bool reaches = std::abs(aside - centre.x) + kTailInset < control.Size().x / 2 + half.x;
        // Within may have pushed the bubble back towards the hand at the screen edge, so the gap
        // is measured again.
        const bool clear = hand->scale.x * (fingerTip - aside) >= half.x + kHandGap;
        if (reaches && clear) x = hand->scale.x > 0 ? std::min(x, aside) : std::max(x, aside);
        handIsInTheWay = hand->scale.x * (fingerTip - x) < half.x + kHandGap;
    }
    // kBubbleGap is taken off because the next line adds it again. For a control 100 high with the
    // hand in the way, the clearance is 20 + 130 - 44 = 106, and the bubble starts 150 from the
    // centre, just past the hand.
    const float clearance = std::max(control.Size().y / 2, handIsInTheWay ? reach.y + kHandLength - kBubbleGap : 0);
    const Vec2 place{x, Within(centre.y + side * (clearance + kBubbleGap + half.y), edge.y - half.y - kScreenMargin)};
    bubble->SetPosition(place);
    tail->scale.y = side;
    // The tail aims at the control's centre but stops short of the bubble's ends, and sits on the
    // edge that faces the control.
    tail->at = {Within(centre.x - place.x, half.x - kTailInset), side > 0 ? -half.y + 1 : half.y + 7};
}

}  // namespace vq
