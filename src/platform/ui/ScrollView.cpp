/*
 * Moves the content by finger, wheel and inertia. While `grip` is set, OnDrag places the content
 * and Update measures its velocity; after release, Update hands over to Settle, which uses that
 * velocity up. SnapList keeps this flow but replaces Limits and Settle, so that the motion ends on
 * the selected child.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Layout.h"

namespace vq {
namespace {

constexpr float kStretchPastEnd = 0.35f;
constexpr float kSpeedKeptPerStep = 0.95f;
constexpr float kSettleSeconds = 0.09f;
constexpr float kSpeedPerNotch = 420;
constexpr float kFlickSeconds = 0.15f;

}  // namespace

VQ_COMPONENT(ScrollView);
VQ_COMPONENT(SnapList);

void ScrollView::describe(Schema<ScrollView>& schema) {
    schema.Base<Touchable>();
    VQ_FIELDS(content, vertical);
}

// Start lines up the content's left or top edge with the view's. A view from -50 to 50 over
// content from -150 to 150 gives 100 to -100, so start may exceed end. Content smaller than the
// view has no spare and stays at the start.
ScrollView::Range ScrollView::Limits() const {
    const Rect view = object().LocalRect(), whole = content->LocalRect();
    const float spare = std::max(0.0f, Along(whole.Size() * content->scale - view.Size()));
    if (vertical) {
        const float top = view.max.y - whole.max.y * content->scale.y;
        return {top, top + spare};
    }
    const float left = view.min.x - whole.min.x * content->scale.x;
    return {left, left - spare};
}

// Adds the difference because `at` need not equal the local position that Offset reads.
void ScrollView::SetOffset(float offset) {
    (vertical ? content->at.y : content->at.x) += offset - Offset();
}

// Measures the target's centre in the view's own space, so scales and parents in between are
// accounted for.
float ScrollView::OffsetOf(const Object& target) const {
    const Vec2 centre = object().WorldMatrix().Inverse() * (target.WorldMatrix() * target.LocalRect().Centre());
    return Offset() + Along(object().LocalRect().Centre() - centre);
}

// The layout otherwise waits for its LateUpdate, and a jump made before that would use old places
// for children just added.
void ScrollView::ArrangeContent() const {
    if (auto* layout = content->Find<Layout>(); layout && layout->Enabled()) layout->Arrange();
}

void ScrollView::SetProgress(float progress) {
    ArrangeContent();
    const Range range = Limits();
    velocity = 0;
    SetOffset(Lerp(range.start, range.end, progress));
}

void ScrollView::Reveal(const Object& target) {
    ArrangeContent();
    velocity = 0;
    SetOffset(Limits().Clamp(OffsetOf(target)));
}

void ScrollView::OnPress(Vec2 point) {
    lastOffset = Offset();
    // Remembers the distance to the finger, so the content does not jump under it on the first
    // drag.
    grip = lastOffset - FingerAt(point);
    velocity = 0;
}

void ScrollView::OnDrag(Vec2 point) {
    if (!grip) return;
    const float wanted = *grip + FingerAt(point);
    // Within the limits both ends of the Lerp are equal and the content follows the finger; 100
    // units past an end it moves only 35.
    SetOffset(Lerp(Limits().Clamp(wanted), wanted, kStretchPastEnd));
}

void ScrollView::OnRelease(bool) {
    grip.reset();
}

void ScrollView::OnWheel(float notches) {
    // The signs differ because offsets grow towards the end when vertical and fall when
    // horizontal. Positive notches head for the start either way.
    velocity += (vertical ? -notches : notches) * kSpeedPerNotch;
}

void ScrollView::OnDisable() {
    grip.reset();
    velocity = 0;
}

void ScrollView::Update() {
    if (!grip) return Settle();
    // Blends in 0.4 of the newest step, so one uneven step before release does not decide the
    // flick.
    velocity = Lerp(velocity, (Offset() - lastOffset) / kStepSeconds, 0.4f);
    lastOffset = Offset();
}

void ScrollView::Settle() {
    const float offset = Offset(), allowed = Limits().Clamp(offset);
    // Past an end, the spring takes over and carries the velocity on. Within half a unit the
    // content is put on the limit and coasts, losing 5% of its speed per step until that falls
    // below 4.
    if (std::abs(offset - allowed) > 0.5f)
        return SetOffset(SmoothDamp(offset, allowed, velocity, kSettleSeconds, kStepSeconds));
    velocity = std::abs(velocity) < 4 ? 0 : velocity * kSpeedKeptPerStep;
    SetOffset(allowed + velocity * kStepSeconds);
}

void SnapList::describe(Schema<SnapList>& schema) {
    schema.Base<ScrollView>();
    VQ_FIELDS(sideScale);
}

Object* SnapList::SelectedItem() const {
    return InRange(selected, content->Children()) ? content->Children()[selected] : nullptr;
}

void SnapList::ScrollTo(int index, bool glide) {
    if (!InRange(index, content->Children())) return;
    selected = index;
    // Names the base's Reveal on purpose: SnapList's own leads back to ScrollTo.
    if (!glide) ScrollView::Reveal(*SelectedItem());
    onSelectionChanged();
}

void SnapList::Reveal(const Object& target) {
    const auto& items = content->Children();
    const auto holder = std::ranges::find_if(items, [&](const Object* item) { return target.IsWithin(*item); });
    const int index = static_cast<int>(holder - items.begin());
    // A target outside the content gives an index one past the last, which ScrollTo ignores.
    if (index != selected) ScrollTo(index, false);
}

ScrollView::Range SnapList::Limits() const {
    const auto& items = content->Children();
    return items.empty() ? Range{} : Range{OffsetOf(*items.front()), OffsetOf(*items.back())};
}

int SnapList::NearestTo(float offset) const {
    const auto& items = content->Children();
    const auto distance = [&](const Object* item) {
        // Inactive items count as infinitely far, so an active one wins over them.
        return item->ActiveSelf() ? std::abs(OffsetOf(*item) - offset) : HUGE_VALF;
    };
    return static_cast<int>(std::ranges::min_element(items, {}, distance) - items.begin());
}

void SnapList::OnRelease(bool inside) {
    ScrollView::OnRelease(inside);
    // Looks ahead along the flick: a velocity of 800 picks the item nearest to 120 units further
    // on. If that is the selected one, no event is raised and Settle glides back to it.
    if (const int nearest = NearestTo(Offset() + velocity * kFlickSeconds); nearest != selected) ScrollTo(nearest);
}

void SnapList::OnWheel(float notches) {
    // Stepping past either end does nothing, as ScrollTo checks the range.
    ScrollTo(selected + (notches > 0 ? -1 : 1));
}

void SnapList::Settle() {
    if (const Object* item = SelectedItem())
        SetOffset(SmoothDamp(Offset(), OffsetOf(*item), velocity, kSettleSeconds, kStepSeconds));
}

void SnapList::LateUpdate() {
    if (sideScale == 1) return;
    for (Object* item : content->Children()) {
        // Shrinks with distance from the middle: with sideScale 0.8, an item 100 long is at 0.9
        // when 50 away and at 0.8 when 100 away.
        const float scale = Lerp(1.0f, sideScale,
                                 InverseLerp(0, Along(item->LocalRect().Size()), std::abs(OffsetOf(*item) - Offset())));
        item->scale = {scale, scale};
    }
}

}  // namespace vq
