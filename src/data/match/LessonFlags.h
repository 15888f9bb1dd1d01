#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Shared.h"

namespace vq {

class Object;
template <class T>
class Schema;

/// What the scripted tutorial fight tells the rest of the game. `TutorialScene` derives from this and writes it.
class TutorialFlags {
public:
    /// The tutorial fight runs.
    static bool& isTutorial() { return Shared<State>().running; }
    /// The lesson holds the controls.
    static bool& isTutorialUI() { return Shared<State>().holdsControls; }

private:
    struct State {
        bool running = false;
        bool holdsControls = false;
    };
};

/// The same for the ultra-move lesson, `TutorialUltraSkill`.
class UltraLessonFlags {
public:
    /// The lesson runs.
    static bool& isTutorial() { return Shared<State>().running; }
    /// The lesson has begun, so the ultra button may fire.
    static bool& isRun() { return Shared<State>().begun; }

private:
    struct State {
        bool running = false;
        bool begun = false;
    };
};

/// A control that a lesson can lock.
struct TutObj {
    static void describe(Schema<TutObj>& schema);

    Ref<Object> fxObj;    ///< The highlight around it.
    bool active = false;  ///< Its presses count.
};

}  // namespace vq
