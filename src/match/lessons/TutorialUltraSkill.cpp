/*
 * Gives the ultra move's lesson inside an ordinary battle when IsDue allows it, and otherwise
 * switches its object off. While its flag is up, InputManager reads nothing but the ultra button,
 * and that only once isRun() is set. Lesson holds the opponent in training mode until the move is
 * over, then records completion and disables the object, which hands the controls back through
 * OnDisable.
 */
#include "match/lessons/TutorialUltraSkill.h"

#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InGameGUI.h"
#include "match/hud/InputManager.h"
#include "match/hud/InputNote.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "shell/ThisPlatform.h"

namespace vq {
namespace {

constexpr int kStarted = 1;
constexpr int kCompleted = 2;

}  // namespace

VQ_COMPONENT(TutorialUltraSkill);

void TutorialUltraSkill::describe(Schema<TutorialUltraSkill>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(objUltra);
}

// The level must match exactly. With hero 0 active UltraLevel() is 2, so the lesson is due at
// level 2 but no longer at level 3.
bool TutorialUltraSkill::IsDue() {
    const GameManager& game = GameManager::I();
    return game.GetTotalLevel() == 1 && game.player() == 0 &&
           ConfigDataManager::Hero(0).getLevel() == InputNote::UltraLevel() && Prefs().GetInt(kProgressKey) == 0;
}

void TutorialUltraSkill::Awake() {
    if (!IsDue()) return object().SetActive(false);
    isTutorial() = true;
    isRun() = false;
    // Saved at the start, not the end: a player who leaves halfway is not given the lesson again,
    // since IsDue wants 0.
    Prefs().SetInt(kProgressKey, kStarted);
    // The fight's controls step in from the edges of a tall screen, and the lesson keeps to the same band.
    if (ThisPlatform::IsIphoneX()) object().size.x = -2 * ThisPlatform::kTallScreenInset;
}

void TutorialUltraSkill::Start() {
    StartSequence(Lesson());
}

// Lets UpdateInput go back to the normal fight reader; until then moving and attacking are not
// read.
void TutorialUltraSkill::OnDisable() {
    isTutorial() = false;
}

Sequence TutorialUltraSkill::Lesson() {
    InGameManager& battle = InGameManager::I();
    while (!battle.isFighting) co_await NextFrame();
    battle.NPC().trainingMode = true;
    SetActive(InGameGUI::I().menuBtn, false);
    // Opens the gate in ReadInUltraLesson. The press must still pass unlockUltra and the button's
    // lock, so the wait below lasts until the move can really be used.
    isRun() = objUltra.active = true;
    SetActive(objUltra.fxObj, true);

    while (!battle.Player().inputCtr->ultra) co_await NextFrame();
    objUltra.active = false;
    SetActive(objUltra.fxObj, false);

    while (battle.Player().stateID() == StateID::UlTraMoveStateID) co_await NextFrame();
    battle.NPC().trainingMode = false;
    // The ultra may have ended the battle, and then the menu button stays hidden.
    SetActive(InGameGUI::I().menuBtn, !battle.isEndBattle);
    Prefs().SetInt(kProgressKey, kCompleted);
    // Comes last, because disabling the object ends the lesson's hold on the input.
    object().SetActive(false);
}

}  // namespace vq
