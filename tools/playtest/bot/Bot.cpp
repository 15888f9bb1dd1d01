// The bot's eyes and fingers. What it decides is in Tactics.cpp.
#include "tools/playtest/bot/Bot.h"

#include "data/match/LessonFlags.h"
#include "fighters/NpcControl.h"
#include "match/battle/InGameManager.h"
#include "tools/playtest/Fingers.h"

namespace vq {
namespace {

/// A quarter of a second.
constexpr size_t kReactionSteps = 15;

}  // namespace

void Bot::Step(std::uint64_t seed) {
    const InGameManager* battle = InGameManager::Find();
    // A time scale of 0 also lets go, and the sights are dropped, so no motion is measured across
    // the gap.
    if (!battle || !battle->isFighting || battle->isEndBattle || Time().scale == 0) return LetGo();
    if (!random) random.emplace(~seed);

    Watch(*battle);
    // The front is the oldest of at most 15 sights, which delays the bot's reaction.
    const StateID threat = sights.front().state;
    // The exchange comes first, so a state is marked as answered even when the tutorial blocks the
    // answer.
    if (std::exchange(answered, threat) != threat && !TutorialFlags::isTutorialUI()) {
        if (Plan answer = AnswerThreat(threat); !answer.empty()) plan = std::move(answer);
    }
    // Decide must give at least one beat, as front() is called on the plan next.
    if (plan.empty()) plan = Decide();
    Perform(plan.front());
    if (--plan.front().steps <= 0) plan.pop_front();
}

void Bot::LetGo() {
    Beat rest;
    Perform(rest);
    plan.clear();
    sights.clear();
}

void Bot::Watch(const InGameManager& battle) {
    const Vec2 position = battle.NPC().Position();
    const Vec2 motion = sights.empty() ? Vec2{} : position - sights.back().position;
    sights.push_back({battle.NPC().stateID(), position, {motion.x, 0}});
    if (sights.size() > kReactionSteps) sights.pop_front();
}

Vec2 Bot::Expected() const {
    const Sight& seen = sights.front();
    // Only a walking opponent is projected ahead: 0.1 a step becomes 1.5 over 15 steps.
    return seen.state == StateID::MoveStateID ? seen.position + seen.motion * float(kReactionSteps) : seen.position;
}

void Bot::Perform(Beat& beat) {
    if (beat.hold != held) {
        if (held) fingers::Release(held);
        if ((held = beat.hold)) fingers::Hold(held);
    }
    if (std::exchange(stick, beat.stick) != beat.stick) fingers::Stick(stick);
    // Clearing `press` makes a beat of several steps press once.
    if (beat.press) fingers::Press(std::exchange(beat.press, nullptr));
}

}  // namespace vq
