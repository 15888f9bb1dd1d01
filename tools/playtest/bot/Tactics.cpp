// What the bot decides. Times are in steps, distances in world units.
#include "fighters/PlayerControl.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InputManager.h"
#include "match/hud/InputNote.h"
#include "match/lessons/TutorialScene.h"
#include "tools/playtest/bot/Bot.h"

namespace vq {
namespace {

using namespace button;

/// A jab steps in, and so lands from this far.
constexpr float kReach = 62;
// Between kReach and this distance the bot still blocks an enemy's combo and tries the strong
// dash. Beyond it, a ready skill is thrown far more freely.
constexpr float kLungeReach = 110;
/// Nearer than this, standing still to charge is punished.
constexpr float kSafeGap = 90;

const PlayerControl& Me() {
    return InGameManager::I().Player();
}

// Asked of both fighters: the bot's own skill outranks all else in Decide, and an enemy's makes it
// block, hit or teleport.
bool IsSkill(StateID state) {
    return state == StateID::UltimateMoveStateID || state == StateID::UlTraMoveStateID;
}

bool IsStunned(StateID state) {
    return state == StateID::HitNormalStateID || state == StateID::HitHardStateID;
}

bool SpecialIsReady() {
    return !InputNote::I().lockBeam.Enable() && !InputNote::I().coolDownBeam.Enable();
}

bool UltraIsReady() {
    return !InputNote::I().lockUltra.Enable() && !InputNote::I().coolDownUltra.Enable();
}

// The ultra wins when both are ready. Null means neither is, so callers test the result before
// they tap it.
const char* ReadySkill() {
    return UltraIsReady() ? kUltra : SpecialIsReady() ? kBeam : nullptr;
}

bool CanTeleport() {
    return !InputNote::I().lockFlash.Enable();
}

/// The counter and the strong dash are presses out of a charge.
Bot::Plan OutOfCharge(const char* button) {
    // The press must fall while the charge is still held, so the second beat keeps holding it. The
    // last beat touches nothing and leaves the move 22 steps to play out, 31 steps in all. With
    // kBlock this is the counter, with kAttack the strong dash.
    return {{.steps = 5, .hold = kCharge}, {.steps = 4, .press = button, .hold = kCharge}, {.steps = 22}};
}

}  // namespace

float Bot::Gap() const {
    // Measured to where the enemy should be by now, not to where it was last seen, since what the
    // bot sees is late.
    return Distance(Me().Position(), Expected());
}

Vec2 Bot::Forward() const {
    return {Expected().x < Me().Position().x ? -1.0f : 1.0f, 0};
}

Bot::Beat Bot::Tap(const char* button) {
    // The press takes the first step, and the rest is the pause that keeps the next tap from
    // coming too soon.
    return {.steps = random->Range(7, 11), .press = button};
}

// The first rule that fits wins, so the order is the priority: the bot's own skill, a lesson, the
// enemy's skill, being stunned, a combo under way, and only then a free choice. It reads the
// oldest sight, so there must be at least one.
Bot::Plan Bot::Decide() {
    const StateID enemy = sights.front().state;
    if (IsSkill(Me().stateID())) return {Tap(kScreenTab)};
    if (TutorialFlags::isTutorialUI() || UltraLessonFlags::isTutorial()) return FollowLesson();
    if (IsSkill(enemy)) return {{.steps = 8, .hold = kBlock}};
    if (IsStunned(Me().stateID())) return Recover();
    if (Me().stateID() == StateID::AtkComboStateID) return GoOn();
    // No chance is drawn unless a skill is ready. A stunned enemy invites it most, a distant one
    // less, and at middle range it is rare.
    if (const char* skill = ReadySkill(); skill && Chance(IsStunned(enemy)      ? 0.8f
                                                          : Gap() > kLungeReach ? 0.3f
                                                                                : 0.02f)) {
        return {Tap(skill)};
    }
    return Gap() < kReach ? Combo() : CloseIn();
}

// Takes the first lesson object found active, with the ultra lesson ahead of them all. Most
// answers wait 30 steps first, as if the text were being read; moving and blocking begin at once.
Bot::Plan Bot::FollowLesson() {
    const Beat reading{.steps = 30};
    if (UltraLessonFlags::isTutorial()) return {reading, Tap(kUltra)};
    const TutorialScene& lesson = TutorialScene::I();
    if (lesson.objMoveJoystic.active) return Approach();
    if (lesson.objATK.active) return {reading, Tap(kAttack), Tap(kAttack), Tap(kAttack)};
    if (lesson.objBlock.active) return {{.steps = 30, .hold = kBlock}};
    if (lesson.objKi.active) return {reading, Tap(kKi)};
    if (lesson.objTeleport.active) return {reading, Tap(kTeleport)};
    if (lesson.objCharge.active) return {reading, {.steps = 100, .hold = kCharge}};
    return {reading, Tap(kBeam)};
}

Bot::Plan Bot::AnswerThreat(StateID threat) {
    if (IsSkill(Me().stateID())) return {};
    if (IsSkill(threat)) {
        // Too near to get away, it hits out twice. Otherwise it mostly teleports, and failing that
        // returns an empty plan; Decide holds the block against the same states.
        if (Gap() < kReach) return {Tap(kAttack), Tap(kAttack)};
        if (CanTeleport() && Chance(0.8f)) return {Tap(kTeleport), Tap(kTeleport)};
    }
    // Stands below the skill test on purpose: an enemy skill may break into the bot's own combo,
    // but no lesser threat does.
    if (Me().stateID() == StateID::AtkComboStateID) return {};
    if (threat == StateID::SuperMoveStateID) return {Tap(kAttack)};
    if (threat == StateID::AtkComboStateID && Gap() < kLungeReach) {
        if (Chance(0.4f)) return OutOfCharge(kBlock);
        return {{.steps = random->Range(20, 36), .hold = kBlock}};
    }
    if (threat == StateID::NormalMoveStateID && Gap() > kSafeGap) return {{.steps = 24, .hold = kBlock}};
    return {};
}

Bot::Plan Bot::CloseIn() {
    const float energy = Me().KI() / Me().MaxKI();
    const bool isComing = sights.front().state == StateID::MoveStateID;
    if (isComing && Gap() < kLungeReach) return Chance(0.15f) ? OutOfCharge(kAttack) : Plan{{.steps = 3}};
    // The emptier the energy, the likelier a charge: 0.8 - 0.2 / 2 gives 0.7 at a fifth full, and
    // 0.8 - 0.8 / 2 gives 0.4 at four fifths. From 0.9 up it does not charge here.
    if (Gap() > kSafeGap && !isComing && energy < 0.9f && Chance(0.8f - energy / 2)) {
        return {{.steps = random->Range(25, 50), .hold = kCharge}};
    }
    // From here each chance is drawn only if those before it failed. With both moves unlocked, the
    // teleport comes in 10% of cases and the ki shots in 10% of the remaining 90%, which is 9%.
    if (CanTeleport() && Chance(0.1f)) return {Tap(kTeleport), {.steps = 14}};
    if (!InputNote::I().lockKi.Enable() && Chance(0.1f)) return {Tap(kKi), {.steps = 10}, Tap(kKi)};
    if (Gap() < kLungeReach && Chance(0.15f)) return OutOfCharge(kAttack);
    if (Chance(0.02f)) return {{.steps = 4, .stick = {0, 1}}, {.steps = 24, .stick = Forward()}};
    return Approach();
}

Bot::Plan Bot::Approach() {
    return {{.steps = random->Range(6, 12), .stick = Forward()}};
}

Bot::Plan Bot::Combo() {
    const StateID enemy = sights.front().state;
    const bool isGuarding = enemy == StateID::BlockStateID || enemy == StateID::CounterStateID;
    return isGuarding ? OutOfCharge(kAttack) : Plan{Tap(kAttack)};
}

Bot::Plan Bot::GoOn() {
    const StateID enemy = sights.front().state;
    if (enemy == StateID::BlockStateID || enemy == StateID::CounterStateID) return {{.steps = 3}};
    const char* skill = ReadySkill();
    // A skill is kept for the last state of the combo; until then the next attack is tapped to
    // carry the combo on. Against a guard, the line above presses nothing for 3 steps.
    return {Tap(skill && Me().currentState == Me().atkComboState.back() ? skill : kAttack)};
}

// With the enemy far off there is nothing to fend off, so it waits 4 steps. Up close it either
// blocks or jabs, with even odds.
Bot::Plan Bot::Recover() {
    if (Gap() > kSafeGap) return {{.steps = 4}};
    return Chance(0.5f) ? Plan{{.steps = 8, .hold = kBlock}} : Plan{Tap(kAttack)};
}

}  // namespace vq
