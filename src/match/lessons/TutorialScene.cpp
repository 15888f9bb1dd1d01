/*
 * Runs the first fight as a chain of coroutine steps, each of which opens one control, waits for
 * its use and closes it again. The active flags set here are what InputManager::ReadInTutorial
 * tests, so a control works only while its flag is on. The tutor stays in training mode except for
 * the single blow of the block step, until HandOver starts the real fight. The static flags raised
 * in Awake are what steer the input here, and OnDisable has to lower them again.
 */
#include "match/lessons/TutorialScene.h"

#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "fighters/ai/AIControl.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InputManager.h"
#include "match/hud/InputNote.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "shell/services/FirebaseAnalyticsManager.h"

namespace vq {
namespace {

constexpr int kAttackPresses = 3;
constexpr float kEnergyAfterShots = 200;
constexpr float kChargeSeconds = 1.5f;
/// The guides that wait for the first visit to the menus.
constexpr std::array kMenuGuides{"DailyGift", "SelectModeView", "Epickey", "tutorial_campaign"};

// These three helpers look the fighters and controls up at each use, so no reference is carried
// across a wait.
PlayerControl& Pupil() {
    return InGameManager::I().Player();
}

NpcControl& Tutor() {
    return InGameManager::I().NPC();
}

InputManager& Controls() {
    return *Pupil().inputCtr;
}

}  // namespace

VQ_COMPONENT(TutorialScene);

void TutorialScene::describe(Schema<TutorialScene>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(objMoveJoystic, objCharge, objATK, objKi, objBeam, objTeleport, objBlock, objUltra);
    VQ_FIELDS(objLock, objAlert, objTargetNPC, targetMoveDistance);
    VQ_FIELDS(tfATK, tfKI, tfUltra, tfBeam, tfTele, tfBlock, tfCharge);
}

void TutorialScene::Awake() {
    isTutorial() = true;
    isTutorialUI() = true;
    SetActive(objAlert, false);
    // Hidden by zero scale rather than switched off; Teach brings each back by setting the scale
    // to 1.
    for (const Ref<Object>& button : {tfATK, tfKI, tfUltra, tfBeam, tfTele, tfBlock, tfCharge}) button->scale = {};
    for (const char* guide : kMenuGuides) Prefs().SetInt(guide, 1);
}

void TutorialScene::Start() {
    StartSequence(Lesson());
}

// Without this the next battle would still read its input through the lesson's gates.
void TutorialScene::OnDisable() {
    isTutorial() = false;
    isTutorialUI() = false;
}

// The steps run strictly one after the other, and nothing is taught before the battle reports that
// it is fighting.
Sequence TutorialScene::Lesson() {
    while (!InGameManager::I().isFighting) co_await NextFrame();
    FirebaseAnalyticsManager::I().tutorial_begin();
    Tutor().trainingMode = true;
    co_await TeachWalking();
    co_await TeachAttack();
    co_await TeachBlock();
    co_await TeachKiShot();
    co_await TeachTeleport();
    co_await TeachCharge();
    co_await TeachBeam();
    co_await HandOver();
}

// Ends when the pupil has first touched the pad and then come within targetMoveDistance of the
// tutor. The first wait keeps the step from ending at once if the two already stand close.
Sequence TutorialScene::TeachWalking() {
    Teach(objMoveJoystic, nullptr);
    objTargetNPC->SetPosition(Tutor().Position());
    objTargetNPC->SetActive(true);
    while (Controls().moveX == 0 && Controls().moveY == 0) co_await NextFrame();
    while (Pupil().GetOpDistance() > targetMoveDistance) co_await NextFrame();
    // A locked pad is no longer read, so the last direction would stay and the fighter would walk
    // on by itself.
    Controls().moveX = Controls().moveY = 0;
    objTargetNPC->SetActive(false);
    Lock(objMoveJoystic);
}

// Counts presses, not hits, so punches into the air are enough.
Sequence TutorialScene::TeachAttack() {
    Teach(objATK, tfATK);
    for (int press = 0; press < kAttackPresses; ++press) co_await Until([] { return Controls().attack; });
    Lock(objATK);
}

// The pupil must be blocking and the tutor idle before the blow is ordered. The block control
// stays open until the tutor is idle again, so the player can hold it through the whole blow.
Sequence TutorialScene::TeachBlock() {
    Teach(objBlock, tfBlock);
    while (Pupil().stateID() != StateID::BlockStateID) co_await NextFrame();
    // Reeling from the last punch, or walking up, is not yet the blow to be blocked.
    while (Tutor().stateID() != StateID::IdleStateID) co_await NextFrame();
    Tutor().trainingMode = false;
    // Left to itself it might choose the strong dash, which breaks a block.
    Tutor().aiControl->ForceChangeTask(TaskIndex::WantToAtk);
    while (Tutor().stateID() == StateID::IdleStateID || Tutor().stateID() == StateID::MoveStateID) co_await NextFrame();
    // Set back as soon as the tutor has left standing and walking, which means the blow has begun;
    // the lesson wants just this one.
    Tutor().trainingMode = true;
    while (Tutor().stateID() != StateID::IdleStateID) co_await NextFrame();
    Lock(objBlock);
}

// One shot may not be enough: the step lasts until the pupil's energy is down to 200, so 201 still
// waits and 200 goes on.
Sequence TutorialScene::TeachKiShot() {
    Teach(objKi, tfKI);
    while (!Controls().ki) co_await NextFrame();
    while (Pupil().KI() > kEnergyAfterShots) co_await NextFrame();
    Lock(objKi);
}

Sequence TutorialScene::TeachTeleport() {
    Teach(objTeleport, tfTele);
    while (!Controls().teleport) co_await NextFrame();
    Lock(objTeleport);
}

// The time runs from the first moment charge is held; letting go early does not restart it.
Sequence TutorialScene::TeachCharge() {
    Teach(objCharge, tfCharge);
    while (!Controls().charge) co_await NextFrame();
    co_await Seconds(kChargeSeconds);
    Lock(objCharge);
}

// The button closes at the press, but the step waits for the move to finish, so that the hand-over
// does not cut into it.
Sequence TutorialScene::TeachBeam() {
    Teach(objBeam, tfBeam);
    while (!Controls().beam) co_await NextFrame();
    Lock(objBeam);
    while (Pupil().stateID() == StateID::UltimateMoveStateID) co_await NextFrame();
}

// isTutorial() stays true after this, so the real fight still reads its input through
// ReadInTutorial. That is why UnlockAll has to open the controls rather than leave them to the
// usual fight reader.
Sequence TutorialScene::HandOver() {
    tfUltra->scale = {1, 1};
    UnlockAll();
    Tutor().trainingMode = false;
    objAlert->SetActive(true);
    // Must be paired with the release after the announcement, or later notices would all be
    // dropped.
    InputNote::I().HoldNotices(true);
    co_await InGameManager::I().IEStartGame();
    InputNote::I().HoldNotices(false);
    objAlert->SetActive(false);
    objLock->SetActive(false);
    // Only the UI flag falls here; isTutorial() falls in OnDisable.
    isTutorialUI() = false;
}

// The hint may be null, as for the direction pad, which has no hidden button to uncover.
void TutorialScene::Teach(TutObj& control, Ref<Object> hint) {
    if (hint) hint->scale = {1, 1};
    control.active = true;
    SetActive(control.fxObj, true);
}

// For the buttons this also ends a hold, since a closed control reads as false in the next input
// step.
void TutorialScene::Lock(TutObj& control) {
    control.active = false;
    SetActive(control.fxObj, false);
}

// Opens the controls without their highlight effects. The ultra button is visible by now but stays
// closed, so its presses have no effect in this fight.
void TutorialScene::UnlockAll() {
    for (TutObj* control : {&objMoveJoystic, &objCharge, &objATK, &objKi, &objBeam, &objTeleport, &objBlock}) {
        control->active = true;
    }
    objUltra.active = false;
}

}  // namespace vq
