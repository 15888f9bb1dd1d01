/*
 * Turns the player's input into a fighter's states and keeps the skill buttons in step with what
 * can be used. SetUp takes over carried health and uses up the match's boosts before the common
 * build; Dress runs again at each switch or power-up and publishes the active member's figures. In
 * each step the buttons are updated, input is read and then the state runs on it. Entering a state
 * alerts the opponent, and Fall offers a revive or gives up the battle.
 */
#include "fighters/PlayerControl.h"

#include "data/match/GameManager.h"
#include "data/match/HumanFighter.h"
#include "data/match/LessonFlags.h"
#include "data/player/DataManager.h"
#include "data/player/PendingResult.h"
#include "data/tables/ConfigDataManager.h"
#include "fighters/player/PlayerSkillState.h"
#include "fighters/player/PlayerStates.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InputManager.h"
#include "match/hud/InputNote.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/skeleton/Skeleton.h"
#include "shell/services/FirebaseRemote.h"
#include "shell/views/ViewManager.h"

namespace vq {
namespace {

constexpr std::string_view kLockedFeatureSkin = "Darez0";
constexpr std::string_view kNextMemberKey = "E";

bool KnowsUltra(const BaseCharInfo& hero) {
    // Hero 0 has the ultra move from level 2, the others from level 9.
    return hero.level > (hero.charId == 0 ? 1 : 8);
}

}  // namespace

VQ_COMPONENT(PlayerControl);

// Constructor and destructor are defined here because the header only declares InputManager, and
// unique_ptr needs the full type to delete it.
PlayerControl::PlayerControl() : inputCtr(std::make_unique<InputManager>()) {}
PlayerControl::~PlayerControl() = default;

void PlayerControl::SetUp() {
    GameManager& match = GameManager::I();
    if (match.gameMode == GameMode::SURVIVAL && match.currentHP > 0) {
        // Survival carries health from one fight to the next: 300 becomes 600 with the health
        // boost. This must precede both the clearing of the flag and Fighter::SetUp, which shows
        // the health. With nothing carried, the loaded health stands.
        currentCharInfo().hp = match.currentHP * (match.BoostHp ? 2 : 1);
    }
    match.BoostKi = false;
    match.BoostHp = false;
    Fighter::SetUp();
}

void PlayerControl::MakeFSM() {
    idleState = AddState<PlayerIdleState>(*this);
    moveState = AddState<PlayerMoveState>(*this);
    for (int i = 0; i < kComboSteps; ++i) atkComboState[i] = AddState<PlayerAtkComboState>(*this, i);
    dashState = AddState<PlayerDashState>(*this);
    blockState = AddState<PlayerBlockState>(*this);
    counterState = AddState<PlayerCounterState>(*this);
    chargeEnergyState = AddState<PlayerChargeEnergyState>(*this);
    normalMoveState = AddState<PlayerNormalMoveState>(*this);
    ultimateMoveState = AddState<PlayerSkillState>(*this, StateID::UltimateMoveStateID);
    ultraMoveState = AddState<PlayerSkillState>(*this, StateID::UlTraMoveStateID);
    superMoveState = AddState<PlayerSuperMoveState>(*this);
    AddReactions();
}

void PlayerControl::Dress() {
    const HeroDataRecord& hero = ConfigDataManager::Hero(currentCharInfo().charId);
    // The mask needs both the remote switch and a skeleton that has the skin; otherwise the hero's
    // own skin is worn.
    const bool isMasked =
        FirebaseRemote::I().isLockFeature() && animator->SkeletonAnimation().Data().FindSkin(kLockedFeatureSkin);
    animator->ChangeSkin(isMasked ? kLockedFeatureSkin : hero.getSkin());
    moveSpeed = currentPowerData().getMoveSpeed_X(Level());
    inputCtr->unlockUltra = KnowsUltra(currentCharInfo());
    // Refreshed with each Dress, so it follows a switch of member; PowerUpLevel has already raised
    // the limits by then.
    Shared<HumanFighter>() = {.maxHP = MaxHP(), .level = Level()};
    // A fighter that is only shown has no HUD, and so no skill icons to set.
    if (hub) InputNote::I().SetIconSkill();
}

void PlayerControl::Update() {
    if (hub) UpdateInputNote();
    // Input is read before the state runs, so a press takes effect in the same step.
    inputCtr->UpdateInput();
    RunState();
}

void PlayerControl::UpdateInputNote() {
    InputNote& buttons = InputNote::I();
    const bool inTheAir = moveHandler->isJump();
    const bool mayUseUltra = inputCtr->unlockUltra && !TutorialFlags::isTutorial();
    // The beam and the ultra move are locked in the air as well, whatever their states answer; the
    // ki and dash buttons depend on their states alone.
    buttons.lockUltra.SetEnable(!ultraMoveState->CanEnterState() || inTheAir || !mayUseUltra);
    buttons.lockBeam.SetEnable(!ultimateMoveState->CanEnterState() || inTheAir);
    buttons.lockKi.SetEnable(!normalMoveState->CanEnterState());
    buttons.lockFlash.SetEnable(!dashState->CanEnterState());
    if (Shared<Input>().KeyPressed(kNextMemberKey)) BringNextMember();
}

void PlayerControl::BringNextMember() {
    // Only while the team buttons could be pressed too: not paused, not while a fallen member is being replaced, and
    // not after the end, which would reorder the stored team. A fallen member is passed over.
    const InGameManager& battle = InGameManager::I();
    if (!battle.isFighting || battle.isEndBattle || Time().scale == 0 || HoldsFight()) return;
    const int members = Count(baseCharInfos);
    // Starts at the neighbour and wraps round without coming back to the active member: with three
    // members and 2 active, it tries 0, then 1. A line-up of one never enters the loop.
    for (int step = 1; step < members; ++step) {
        const int slot = (currentChar + step) % members;
        if (baseCharInfos[slot].IsAlive()) return SwitchChar(slot);
    }
}

void PlayerControl::OnStateChanged() {
    // Runs after EnterState, so the alert carries the new state's ID.
    if (_oppenent) _oppenent->AlertAI(stateID());
}

void PlayerControl::Vibrate() const {
    if (DataManager::I().isVibrateOn()) ThisDevice().Vibrate(Haptic::Medium);
}

int PlayerControl::DamageOf(const HitData& hit, bool isHitBlock) const {
    // The tutorial stops taking health below half: of 1000, a hit at 500 still costs, one at 499
    // does not.
    const bool isSpared = trainingMode || (TutorialFlags::isTutorial() && HP() < MaxHP() / 2);
    return isSpared ? 0 : Damage(hit.getDamage_NPC(), isHitBlock);
}

void PlayerControl::Fall() {
    InGameManager& battle = InGameManager::I();
    // The counter goes up with each offer, whether or not the player accepts it, and hard levels
    // offer none.
    const bool hasRevive = battle.RebornCounter < InGameManager::sMaxReborn && !GameManager::I().IsHardLevel();
    if (battle.isEndBattle || !hasRevive) return Concede();
    ++battle.RebornCounter;
    // Until the offer is answered, a stop of the game counts as its refusal.
    const GameManager& game = GameManager::I();
    StorePendingResult(PendingResult::Of(PendingOutcome::Loss, game.gameMode, game.dif()));
    ViewManager::I().ShowRevive();
}

}  // namespace vq
