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

constexpr float kReach = 52;
constexpr float kLungeReach = 110;
/// Nearer than this, standing still to charge is punished.
constexpr float kSafeGap = 90;

const PlayerControl& Me() {
    return InGameManager::I().Player();
}

bool IsSkill(StateID state) {
    return state == StateID::UltimateMoveStateID || state == StateID::UlTraMoveStateID;
}

bool IsStunned() {
    return Me().stateID() == StateID::HitNormalStateID || Me().stateID() == StateID::HitHardStateID;
}

bool SpecialIsReady() {
    return !InputNote::I().lockKame.Enable() && !InputNote::I().coolDownKame.Enable();
}

bool UltraIsReady() {
    return !InputNote::I().lockUltra.Enable() && !InputNote::I().coolDownUltra.Enable();
}

bool CanTeleport() {
    return !InputNote::I().lockFlash.Enable();
}

/// The counter and the strong dash are presses out of a charge.
Bot::Plan OutOfCharge(const char* button) {
    return {{.steps = 5, .hold = kCharge}, {.steps = 4, .press = button, .hold = kCharge}, {.steps = 22}};
}

}  // namespace

float Bot::Gap() const {
    return Distance(Me().Position(), sights.front().position);
}

Vec2 Bot::Forward() const {
    return {sights.front().position.x < Me().Position().x ? -1.0f : 1.0f, 0};
}

Bot::Beat Bot::Tap(const char* button) {
    return {.steps = random->Range(8, 12), .press = button};
}

Bot::Plan Bot::Decide() {
    if (IsSkill(Me().stateID())) return {Tap(kScreenTab)};
    if (TutorialFlags::isTutorialUI() || UltraLessonFlags::isTutorial()) return FollowLesson();
    if (IsSkill(sights.front().state) || IsStunned()) return {{.steps = 8, .hold = kBlock}};
    if (Me().stateID() == StateID::AtkComboStateID) return {Tap(kAttack)};
    if (UltraIsReady() && Gap() < 2 * kLungeReach && Chance(0.5f)) return {Tap(kUltra)};
    if (SpecialIsReady() && Chance(Gap() > kReach ? 0.3f : 0.1f)) return {Tap(kKame)};
    return Gap() < kReach ? Combo() : CloseIn();
}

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
    return {reading, Tap(kKame)};
}

Bot::Plan Bot::AnswerThreat(StateID threat) {
    if (IsSkill(Me().stateID())) return {};
    if (IsSkill(threat)) {
        if (CanTeleport() && Chance(0.3f)) return {{.steps = 3}, Tap(kTeleport)};
        if (SpecialIsReady() && Chance(0.6f)) return {{.steps = 3}, Tap(kKame)};
        return {{.steps = 8, .hold = kBlock}};
    }
    const bool isBlow = threat == StateID::AtkComboStateID || threat == StateID::SuperMoveStateID;
    if (isBlow && Gap() < kLungeReach && Me().stateID() != StateID::AtkComboStateID) {
        if (Chance(0.2f)) return OutOfCharge(kBlock);
        if (Chance(0.6f)) return {{.steps = random->Range(20, 36), .hold = kBlock}};
    }
    if (threat == StateID::NormalMoveStateID && Gap() > kSafeGap && Chance(0.4f))
        return {{.steps = 24, .hold = kBlock}};
    return {};
}

Bot::Plan Bot::CloseIn() {
    const float energy = Me().KI() / Me().MaxKI();
    if (Gap() > kSafeGap && energy < 0.9f && Chance(0.6f - energy / 2)) {
        return {{.steps = random->Range(45, 90), .hold = kCharge}};
    }
    if (CanTeleport() && Chance(0.1f)) return {Tap(kTeleport), {.steps = 14}};
    if (!InputNote::I().lockKi.Enable() && Chance(0.1f)) return {Tap(kKi), {.steps = 10}, Tap(kKi)};
    if (Gap() < kLungeReach && Chance(0.15f)) return OutOfCharge(kAttack);
    if (Chance(0.03f)) return {{.steps = 4, .stick = {0, 1}}, {.steps = 24, .stick = Forward()}};
    return Approach();
}

Bot::Plan Bot::Approach() {
    return {{.steps = random->Range(6, 12), .stick = Forward()}};
}

Bot::Plan Bot::Combo() {
    if (sights.front().state == StateID::BlockStateID && Chance(0.5f)) return OutOfCharge(kAttack);
    return {Tap(kAttack), Tap(kAttack)};
}

}  // namespace vq
