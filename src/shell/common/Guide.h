#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// What the back key needs to know of a guide overlay. `TutorialView1` derives from this.
class Guide : public Component {
public:
    static void describe(Schema<Guide>& schema);

    /// The guide that is on the screen, or null.
    static Guide* Running();

    /// Raised by the owning screen when the player has pressed the highlighted control.
    Event<> OnNextTutorial;
    bool isTutorialRunning = false;
    bool backKeyAdvances = false;  ///< Otherwise the key does nothing while the guide runs.
};

}  // namespace vq
