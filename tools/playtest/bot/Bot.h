#pragma once

#include <deque>
#include <optional>

#include "fighters/states/StateID.h"
#include "platform/core/Random.h"

namespace vq {

class InGameManager;

/// Plays fights through the touch controls, as a practised person would: it sees the enemy a moment late, commits to
/// short plans, and taps no faster than a thumb. It draws from a source of its own, and changes nothing but by touch.
class Bot {
public:
    /// What the fingers do for so many steps. The press comes in the first.
    struct Beat {
        int steps = 1;
        const char* press = nullptr;
        const char* hold = nullptr;
        Vec2 stick;
    };
    using Plan = std::deque<Beat>;

    /// Queues the touches of the next step.
    void Step(std::uint64_t seed);
    /// Lifts every finger, and forgets the plan.
    void LetGo();

private:
    /// What can be told of the enemy by looking.
    struct Sight {
        StateID state = StateID::NullStateID;
        Vec2 position;
        Vec2 motion;  ///< In one step.
    };

    void Watch(const InGameManager& battle);
    void Perform(Beat& beat);

    Plan Decide();
    Plan FollowLesson();
    /// Empty to carry on with the plan.
    Plan AnswerThreat(StateID threat);
    Plan CloseIn();
    Plan Approach();
    Plan Combo();
    /// In the middle of a combo, and of being hit.
    Plan GoOn();
    Plan Recover();
    Beat Tap(const char* button);

    bool Chance(float share) { return random->Value() < share; }
    /// Where the enemy should be by now, if it has kept going.
    Vec2 Expected() const;
    float Gap() const;
    Vec2 Forward() const;

    std::optional<RandomSource> random;
    std::deque<Sight> sights;  ///< The oldest is what the bot knows.
    StateID answered = StateID::NullStateID;
    Plan plan;
    const char* held = nullptr;
    Vec2 stick;
};

}  // namespace vq
