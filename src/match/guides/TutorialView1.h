#pragma once

#include <string>
#include <vector>

#include "match/guides/GuidePointer.h"
#include "platform/scene/Object.h"
#include "shell/common/Guide.h"

namespace vq {

class Layout;

/// Leads the player through a screen once: it dims everything, and lifts one control at a time out of the dimness
/// until each has been pressed. Template: ui/guides/Guide.
class TutorialView1 : public Guide {
public:
    /// What a guide's preference holds.
    enum State { kNotArmed, kArmed, kDone };

    static void describe(Schema<TutorialView1>& schema);

    /// Makes the guide with this key run when its screen next opens.
    static void Arm(std::string_view key);

    /// Starts the guide if it is armed, and hides the overlay if not.
    void OnShow();
    /// Makes the first child of `tf0` the first control, for one that is made at run time.
    void OnShowTutIndex0(Object& tf0);
    void SetTutorialId(int id) { idTutorial = id; }
    /// Goes on to the next control, and answers whether the guide was running. Otherwise it does nothing.
    bool Advance();
    /// As `Advance`, for the press that takes the guide's free offer (or refuses it): the guide is done from this
    /// very step, so that a kill just after cannot give the offer twice.
    bool TakeOffer();
    /// Steps aside until the next `OnNextTutorial`.
    void HideCurrent();
    void OnTutorialComplete();

    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override;
    void LateUpdate() override;

    std::string viewname;     ///< The preference key.
    Refs<Object> tfShowTuts;  ///< The controls, in the order of the steps.
    int idTutorial = 0;       ///< The next step.
    GuidePointer::Side bubbleSide = GuidePointer::Side::Auto;
    /// Its last control takes something for free. Such a guide stays armed until `TakeOffer`, or until the player
    /// leaves it, so that a kill or a quit in the middle brings it back with its offer.
    bool hasFreeOffer = false;

private:
    /// A control that is out of its place.
    struct Lifted {
        Ref<Object> control;
        Ref<Object> parent;
        int siblingIndex = 0;
        Ref<Layout> heldLayout;
    };

    void NextStep();
    Sequence ShowStep(int step);
    void Lift(Object& control);
    void PutBack();
    void Finish();

    std::vector<std::string> messages;  ///< A localization key for each step.
    std::vector<float> timeDelay;       ///< Seconds before each step.
    Refs<Layout> layouts;               ///< Held still while the guide runs. A control's own layout need not be named.
    Ref<Object> tfParent;               ///< Stands in for the lifted control's parent, above the dimness.
    Ref<Object> imgRoot;
    Ref<Object> blocker;
    Ref<GuidePointer> pointer;
    Lifted lifted;
    TimerHandle pendingStep;
    bool isQuitting = false;
};

}  // namespace vq
