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
    if (!battle || !battle->isFighting || battle->isEndBattle || Time().scale == 0) return LetGo();
    if (!random) random.emplace(~seed);

    Watch(*battle);
    const StateID threat = sights.front().state;
    if (std::exchange(answered, threat) != threat && !TutorialFlags::isTutorialUI()) {
        if (Plan answer = AnswerThreat(threat); !answer.empty()) plan = std::move(answer);
    }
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
    sights.push_back({battle.NPC().stateID(), battle.NPC().Position()});
    if (sights.size() > kReactionSteps) sights.pop_front();
}

void Bot::Perform(Beat& beat) {
    if (beat.hold != held) {
        if (held) fingers::Release(held);
        if ((held = beat.hold)) fingers::Hold(held);
    }
    if (std::exchange(stick, beat.stick) != beat.stick) fingers::Stick(stick);
    if (beat.press) fingers::Press(std::exchange(beat.press, nullptr));
}

}  // namespace vq
