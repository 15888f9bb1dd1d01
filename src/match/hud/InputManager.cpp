/*
 * Turns touch controls into one step of fighter input, with the source chosen by the state of the
 * battle: the first lesson, the ultra lesson or the running fight. UpdateInput clears the press
 * flags first and then runs at most one reader, so a press lasts a single step even when no reader
 * sets it again. Skill presses in a fight pass through the locks and cool-downs in InputNote,
 * which also shows the player why a press was refused.
 */
#include "match/hud/InputManager.h"

#include "fighters/PlayerControl.h"
#include "fighters/body/FighterMoveController2D.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InputNote.h"
#include "match/lessons/TutorialScene.h"
#include "platform/input/TouchControls.h"
#include "platform/text/Localization.h"

namespace vq {

using controls::Held;
using controls::Pressed;

// The order matters: a lesson takes over the controls even while isFighting is set, and the first
// lesson goes before the ultra one.
void InputManager::UpdateInput() {
    ClearPresses();
    if (TutorialFlags::isTutorial()) return ReadInTutorial();
    if (UltraLessonFlags::isTutorial()) return ReadInUltraLesson();
    if (InGameManager::I().isFighting) ReadInFight();
}

// Direction, charge and blockHold are not cleared here; they keep their last value until a reader
// writes them.
void InputManager::ClearPresses() {
    attack = blockPress = ki = beam = ultra = teleport = screenTab = false;
}

// Diagonals are cut to length 1: a push of (1, 1) becomes about (0.71, 0.71).
void InputManager::ReadPad() {
    const Vec2 way = Vec2{controls::Axis("Horizontal"), controls::Axis("Vertical")}.Normalized();
    moveX = way.x;
    moveY = way.y;
}

void InputManager::ReadInTutorial() {
    const TutorialScene& lesson = TutorialScene::I();
    // While the pad is locked the last direction stays in place, so TutorialScene zeroes it before
    // locking.
    if (lesson.objMoveJoystic.active) ReadPad();
    attack = lesson.objATK.active && Pressed(button::kAttack);
    ki = lesson.objKi.active && Pressed(button::kKi);
    beam = lesson.objBeam.active && Pressed(button::kBeam);
    ultra = lesson.objUltra.active && Pressed(button::kUltra);
    teleport = lesson.objTeleport.active && Pressed(button::kTeleport);
    blockPress = lesson.objBlock.active && Pressed(button::kBlock);
    blockHold = lesson.objBlock.active && Held(button::kBlock);
    charge = lesson.objCharge.active && Held(button::kCharge);
    screenTab = Pressed(button::kScreenTab);
}

void InputManager::ReadInUltraLesson() {
    ultra = UltraLessonFlags::isRun() && unlockUltra && !InputNote::I().lockUltra.Enable() && Pressed(button::kUltra);
}

void InputManager::ReadInFight() {
    InputNote& note = InputNote::I();
    // The cool-downs advance only in this reader, and before the skill buttons are tested in the
    // same step.
    note.coolDownBeam.OnUpdate(Time().delta);
    note.coolDownUltra.OnUpdate(Time().delta);
    ReadPad();
    attack = Pressed(button::kAttack);
    blockPress = Pressed(button::kBlock);
    blockHold = Held(button::kBlock);
    charge = Held(button::kCharge);
    screenTab = Pressed(button::kScreenTab);
    ReadSkillButtons(note);
}

// A press during a cool-down is dropped without a word, because it never becomes a try. A try
// stopped by a lock gets a notice.
void InputManager::ReadSkillButtons(InputNote& note) {
    const bool kiTry = Pressed(button::kKi);
    const bool teleportTry = Pressed(button::kTeleport);
    const bool beamTry = Pressed(button::kBeam) && !note.coolDownBeam.Enable();
    const bool ultraTry = Pressed(button::kUltra) && !note.coolDownUltra.Enable();
    ki = kiTry && !note.lockKi.Enable();
    teleport = teleportTry && !note.lockFlash.Enable();
    beam = beamTry && !note.lockBeam.Enable();
    ultra = ultraTry && unlockUltra && !note.lockUltra.Enable();

    // A jump locks the two skills too, and that is no lack of energy.
    const bool skillRefused = (beamTry && !beam) || (ultraTry && unlockUltra && !ultra);
    if (kiTry != ki || teleportTry != teleport ||
        (skillRefused && !InGameManager::I().Player().moveHandler->isJump())) {
        note.ShowNoti(Localize("Battle.NotEnoughEnergy"));
    }
    // Levels count from 0 and players see them from 1, so UltraLevel() 9 is announced as 10.
    if (ultraTry && !unlockUltra) note.ShowNoti(Localize("Other.RequireLevel10", InputNote::UltraLevel() + 1));
}

}  // namespace vq
