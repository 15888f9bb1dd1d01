// Touching the screen and pressing keys.
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Button.h"
#include "tools/playtest/Fingers.h"
#include "tools/playtest/Registry.h"
#include "tools/playtest/Screen.h"
#include "tools/playtest/Target.h"

namespace vq {
namespace {

constexpr long kDragFinger = 3;
constexpr float kDragSeconds = 0.25f;

Vec2 TakePoint(Arguments& arguments) {
    // Braces evaluate their items from left to right, so X is taken before Y. The arguments of an
    // ordinary function call would have no such order.
    return {arguments.Number(), arguments.Number()};
}

// Here by is an offset from the start, not the point to end at. Even a drag of zero seconds gets
// one step, and so one move over the whole distance.
void Drag(Playtest& game, Vec2 from, Vec2 by, float seconds) {
    Shared<Input>().Press(kDragFinger, from);
    const int steps = std::max(1, ToInt(seconds * kStepsPerSecond));
    for (int step = 1; step <= steps; ++step) {
        // Stepping before each move lets the game run with the finger still at the start. With
        // four steps the moves then reach 1/4, 1/2, 3/4 and exactly the whole of the offset.
        game.Step();
        Shared<Input>().Move(kDragFinger, from + by * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    Shared<Input>().Release(kDragFinger, from + by);
    game.Step();
}

/// Waits for a fight control to be on the screen, and works it.
void WorkControl(Playtest& game, std::string_view name, const std::function<bool()>& work) {
    game.RequireStarted();
    // The work is both the attempt and the test: it returns true once the control has been worked,
    // which ends the wait. One more step then lets the game run with the new input.
    if (game.StepUntil(work)) return game.Step();
    std::string shown;
    for (const TouchButton* button : BackToFront<TouchButton>()) shown += " " + button->control;
    FailCommand("{} is not on the screen; the fight buttons that are:{}", name, shown.empty() ? " none" : shown);
}

/// Plays at random, with luck of its own so that it does not use up the game's.
class Monkey {
public:
    // The step is mixed in so that monkeys started at different moments of one run play
    // differently: seed 2 at step 50 gives 2000056.
    explicit Monkey(Playtest& game) : game(game), random(game.options.seed * 1000003 + Time().step) {}

    void Act() {
        // The upper bound is exclusive, so of 100 rolls 3 press the back key, 7 drag, 10 tap
        // anywhere, 76 fight and 4 tap a button. With no reachable control, the 76 go to buttons
        // too, or to any point if there are none.
        const int roll = random.Range(0, 100);
        auto controls = BackToFront<TouchButton>();
        std::erase_if(controls, [](const TouchButton* control) { return !control->IsReachable(); });
        const auto buttons = ReachableButtons();
        if (roll < 3) return fingers::PressKey(std::string(Input::kBackKey));
        if (roll < 10) return Drag(game, AnyPoint(), AnyPoint(), random.Range(0.05f, 0.4f));
        if (roll < 20) return fingers::Tap(AnyPoint());
        if (roll < 96 && !controls.empty()) return Fight(AnyOf(controls).control);
        fingers::Tap(buttons.empty() ? AnyPoint() : CentreOf(AnyOf(buttons).object()));
    }

    // One pause in four may last up to a second; the others end within 0.15.
    void Pause() { game.Wait(random.Range(kStepSeconds, random.Range(0, 4) == 0 ? 1.0f : 0.15f)); }

    void LetGo() {
        fingers::Stick({});
        // The exchange empties held as it hands over the name, so a second call does not release
        // the control again.
        if (!held.empty()) fingers::Release(std::exchange(held, {}));
    }

private:
    void Fight(const std::string& control) {
        const int roll = random.Range(0, 10);
        // Rolls 0 to 2 let go first, and roll 0 then holds a new control. As held has room for one
        // name, holding without letting go would lose track of the earlier one.
        if (roll < 3) LetGo();
        if (roll == 0) fingers::Hold(held = control);
        roll < 7 ? fingers::Press(control) : fingers::Stick(random.InsideUnitCircle());
    }

    Vec2 AnyPoint() {
        // Points are measured from the centre: on a canvas 1280 wide, x runs from -640 to 640.
        return Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * Shared<ScreenShape>().CanvasSize();
    }

    template <class T>
    T& AnyOf(const std::vector<T*>& choices) {
        // The list must not be empty; both callers check that first.
        return *choices[random.Range(0, Count(choices))];
    }

    Playtest& game;
    RandomSource random;
    std::string held;
};

}  // namespace

PLAYTEST_COMMAND(tap, "tap TARGET [within SECONDS]") {
    const float limit = arguments.TakeTimeLimit(Playtest::kPatienceSeconds);
    // Rest takes everything left, so the time limit has to be removed before it.
    fingers::Tap(Target(arguments.Rest()).WaitFor(game, limit));
    game.Step();
}

PLAYTEST_COMMAND(touch, "touch X Y") {
    game.RequireStarted();
    fingers::Tap(TakePoint(arguments));
    game.Step();
}

PLAYTEST_COMMAND(drag, "drag TARGET DX DY [SECONDS]") {
    const Target target(arguments.Word());
    const Vec2 by = TakePoint(arguments);
    const float seconds = arguments.Empty() ? kDragSeconds : arguments.Seconds();
    Drag(game, target.WaitFor(game, Playtest::kPatienceSeconds), by, seconds);
}

PLAYTEST_COMMAND(press, "press NAME") {
    const std::string name = arguments.Word();
    WorkControl(game, name, [&] { return fingers::Press(name); });
}

PLAYTEST_COMMAND(hold, "hold NAME") {
    const std::string name = arguments.Word();
    WorkControl(game, name, [&] { return fingers::Hold(name); });
}

PLAYTEST_COMMAND(release, "release NAME") {
    game.RequireStarted();
    fingers::Release(arguments.Word());
    game.Step();
}

PLAYTEST_COMMAND(stick, "stick X Y") {
    const Vec2 direction = TakePoint(arguments);
    WorkControl(game, "the direction pad", [&] { return fingers::Stick(direction); });
}

PLAYTEST_COMMAND(key, "key NAME [down|up]") {
    game.RequireStarted();
    const std::string name = arguments.Word();
    const bool down = arguments.Take("down");
    // With "down" or "up" the key is set and stays so; with neither it is pressed by PressKey.
    down || arguments.Take("up") ? Shared<Input>().SetKey(name, down) : fingers::PressKey(name);
    game.Step();
}

PLAYTEST_COMMAND(back, "back") {
    // Going through the key command brings its check for a started game and its step along.
    game.Run(fmt::format("key {}", Input::kBackKey));
}

PLAYTEST_COMMAND(monkey, "monkey SECONDS") {
    game.RequireStarted();
    const double end = Time().realNow + arguments.Seconds();
    Monkey monkey(game);
    while (Time().realNow < end) {
        monkey.Act();
        monkey.Pause();
        ThisDevice().quitRequested = false;  // The monkey is not allowed to leave the game.
    }
    // Without this, a held control or a pushed stick would carry over into the commands that
    // follow.
    monkey.LetGo();
    game.Step();
}

}  // namespace vq
