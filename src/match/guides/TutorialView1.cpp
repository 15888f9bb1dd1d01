/*
 * Runs a guide as a chain of timed steps. OnShow starts it if the stored state is armed, and
 * NextStep clears the step before and starts ShowStep, which waits, lifts a control into tfParent
 * and points at it. The OnNextTutorial event leads back to NextStep, until no active control is
 * found for the index. The lifted record carries what PutBack needs to undo Lift, so HideCurrent
 * has to come before the next lift.
 */
#include "match/guides/TutorialView1.h"

#include "match/guides/GuidePointer.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Layout.h"

namespace vq {

namespace {

constexpr float kShortestDelay = 0.1f;

/// Gives `standIn` the place and the rectangle of `original`, so that a child looks the same under either.
void Mirror(Object& standIn, const Object& original) {
    const Vec2 outer = standIn.Parent()->WorldScale();
    if (outer.x == 0 || outer.y == 0) return;
    const Vec2 wanted = original.WorldScale();
    standIn.size = original.LocalRect().Size();
    standIn.pivot = original.pivot;
    standIn.scale = {wanted.x / outer.x, wanted.y / outer.y};
    standIn.SetWorldAngle(original.WorldAngle());
    standIn.SetPosition(original.Position());
}

}  // namespace

VQ_COMPONENT(TutorialView1);

void TutorialView1::describe(Schema<TutorialView1>& schema) {
    schema.Base<Guide>();
    VQ_FIELDS(viewname, tfShowTuts, messages, timeDelay, bubbleSide, hasFreeOffer, layouts, tfParent, imgRoot, blocker,
              pointer);
    VQ_HANDLERS(OnShow, OnTutorialComplete);
}

void TutorialView1::Arm(std::string_view key) {
    Prefs().SetInt(key, kArmed);
}

void TutorialView1::OnShow() {
    if (Prefs().GetInt(viewname) != kArmed) return object().SetActive(false);
    object().SetActive(true);
    isTutorialRunning = true;
    for (const Ref<Layout>& layout : layouts) layout->SetEnabled(false);
    idTutorial = 0;
    NextStep();
}

void TutorialView1::OnShowTutIndex0(Object& tf0) {
    if (tf0.Children().empty()) return;
    if (tfShowTuts.empty()) tfShowTuts.emplace_back();
    tfShowTuts.front() = tf0.Children().front();
}

bool TutorialView1::Advance() {
    if (!isTutorialRunning) return false;
    OnNextTutorial();
    return true;
}

bool TutorialView1::TakeOffer() {
    if (!Advance()) return false;
    Prefs().SetInt(viewname, kDone);
    return true;
}

void TutorialView1::HideCurrent() {
    // Stopped first, or a step still in its pause would lift its control after the overlay has
    // been hidden.
    pendingStep.Stop();
    PutBack();
    SetActive(imgRoot, false);
    SetActive(pointer, false);
    SetActive(blocker, false);
}

void TutorialView1::OnTutorialComplete() {
    Finish();
    object().SetActive(false);
}

void TutorialView1::OnEnable() {
    OnNextTutorial.Subscribe(this, &TutorialView1::NextStep);
}

void TutorialView1::OnDisable() {
    OnNextTutorial.Unsubscribe(this);
    Finish();
    // The screen is pooled, and must not bring a finished guide back with it.
    object().SetActive(false);
}

void TutorialView1::OnQuit() {
    isQuitting = true;
}

void TutorialView1::LateUpdate() {
    // Repeats the match made in Lift, so that the lifted control keeps following its real parent
    // while that moves or changes scale.
    if (lifted.parent) Mirror(*tfParent, *lifted.parent);
}

void TutorialView1::NextStep() {
    HideCurrent();
    SetActive(blocker, true);
    pendingStep = StartSequence(ShowStep(idTutorial));
}

Sequence TutorialView1::ShowStep(int step) {
    // A step without an entry still waits the shortest delay: with {0.5, 0} the pauses are 0.5,
    // 0.1 and then 0.1 seconds.
    co_await Seconds(std::max(kShortestDelay, InRange(step, timeDelay) ? timeDelay[step] : 0));
    // The step after the last control ends the guide, once its own pause has passed.
    Object* control = InRange(step, tfShowTuts) ? tfShowTuts[step].Get() : nullptr;
    if (!control || !control->IsActive()) {
        // With nothing to press, the overlay would hold the player for ever.
        OnTutorialComplete();
        co_return;
    }
    if (!hasFreeOffer) Prefs().SetInt(viewname, kDone);
    imgRoot->SetActive(true);
    Lift(*control);
    pointer->Show(*control, InRange(step, messages) ? messages[step] : "", bubbleSide);
    // Moves on only once the control is up, so a HideCurrent during the pause leaves this same
    // step for the next NextStep.
    idTutorial = step + 1;
}

void TutorialView1::Lift(Object& control) {
    Object& parent = *control.Parent();
    lifted = {&control, &parent, control.SiblingIndex(), nullptr};
    // Only a layout that was on is held, so PutBack never turns on one that was off.
    if (Layout* layout = parent.Find<Layout>(); layout && layout->Enabled()) {
        layout->SetEnabled(false);
        lifted.heldLayout = layout;
    }
    Mirror(*tfParent, parent);
    control.SetParent(tfParent.Get(), false);
}

void TutorialView1::PutBack() {
    // Emptying the record first makes a second call do nothing, which matters because HideCurrent
    // also runs with nothing lifted. The layout comes back on last, when the control is already in
    // its old place.
    const Lifted was = std::exchange(lifted, {});
    if (was.control && was.parent) {
        was.control->SetParent(was.parent.Get(), false);
        was.control->SetSiblingIndex(was.siblingIndex);
    }
    if (was.heldLayout) was.heldLayout->SetEnabled(true);
}

void TutorialView1::Finish() {
    // Both OnTutorialComplete and OnDisable come here, and only the first call of a run does the
    // work. A guide that never ran keeps its stored state.
    if (!std::exchange(isTutorialRunning, false)) return;
    // A quit is no choice of the player's: the offer waits for the next start.
    if (!hasFreeOffer || !isQuitting) Prefs().SetInt(viewname, kDone);
    HideCurrent();
    for (const Ref<Layout>& layout : layouts) {
        if (layout) layout->SetEnabled(true);
    }
}

}  // namespace vq
