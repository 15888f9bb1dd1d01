/*
 * Builds a fighter and drives its state machine, facing and death, whichever side works it. Both
 * InitFighter overloads load the line-up and end in SetUp, which finds the components, lets the
 * subclass add its states, binds the HUD and dresses the active member. States change through
 * ChangeState, while RunState lets the current one act and then look for a successor. At zero
 * health, OnDead starts a sequence that waits for its turn, calls the subclass's Fall and enters
 * the dead state.
 */
#include "fighters/Fighter.h"

#include "data/match/GameManager.h"
#include "fighters/body/AnimationIndex.h"
#include "fighters/body/FighterMoveController2D.h"
#include "fighters/body/SpineAnimator.h"
#include "fighters/states/EndStates.h"
#include "fighters/states/HitStates.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InGameGUI.h"
#include "shell/audio/AudioHandle.h"
#include "skills/effects/FighterEffectSpam.h"
#include "skills/effects/GhostEffect.h"

namespace vq {
namespace {

constexpr float kComboRefund = 5;
constexpr float kPowerUpHpBoost = 1.5f;
constexpr int kSparksPreloaded = 3;

}  // namespace

void Fighter::InitFighter(const std::vector<int>& charIds, bool isHero) {
    LoadCharInfo(charIds, isHero);
    SetUp();
}

void Fighter::InitFighter(std::vector<CharacterInfo> lvPowerInfo) {
    const int charId = IsHuman() ? GameManager::I().player() : GameManager::I().npc;
    baseCharInfos = {BaseCharInfo::Load(charId, IsHuman(), std::move(lvPowerInfo))};
    SetUp();
}

// The order counts: OnCharSwitched needs the effects from MakeFighter and the states from MakeFSM,
// and ShowActiveChar draws on the HUD that BindHud has bound.
void Fighter::SetUp() {
    trainingMode = GameManager::I().gameMode == GameMode::TRANING;
    MakeFighter();
    MakeFSM();
    BindHud();
    ShowActiveChar();
    OnCharSwitched();
}

void Fighter::MakeFighter() {
    Object& root = object();
    root.name = (IsHuman() ? "Player_" : "NPC_") + currentPowerData().fighterName;
    bodyTrans = root.FindChild("BODY");
    animator = root.Find<SpineAnimator>();
    ghostEffect = root.FindInChildren<GhostEffect>();
    effectSpam = root.Find<FighterEffectSpam>();
    effectSpam->Init();
    audioHandle = root.Find<AudioHandle>();
    audioHandle->InitAudio(currentPowerData().soundData);
    moveHandler = root.Find<FighterMoveController2D>();
    moveHandler->becameGroundedAction = {effectSpam.Get(), &FighterEffectSpam::SpawnJumpFX};
}

void Fighter::AddReactions() {
    hitNormalState = AddState<HitNormalState>(*this);
    hitHardState = AddState<HitHardState>(*this);
    deadState = AddState<DeadState>(*this);
    winState = AddState<WinState>(*this);
}

void Fighter::OnCharSwitched() {
    for (const auto& state : states) state->LoadData();
    for (const HitData& hit : currentPowerData().hitDataList) effectSpam->AddNewPrefab(hit.hitFx, kSparksPreloaded);
    Dress();
}

void Fighter::OnPause() {
    audioHandle->PauseSound(SoundIndex::KI_CHARGE_LOOP);
}

void Fighter::OnResume() {
    audioHandle->ResumeSound(SoundIndex::KI_CHARGE_LOOP);
}

// ExcuseState may itself change the state; currentState is read again, so the successor is then
// the one asked for its next state.
void Fighter::RunState() {
    currentState->ExcuseState();
    currentState->CheckNextState();
}

void Fighter::ChangeState(BasicState* nextState) {
    if (!nextState || isDead() || HasWon()) return;
    currentState->ExitState();
    currentState = nextState;
    currentState->EnterState();
    OnStateChanged();
}

bool Fighter::TryState(BasicState* nextState) {
    if (!nextState || !nextState->CanEnterState()) return false;
    ChangeState(nextState);
    return true;
}

// An opponent at exactly the same x counts as standing on the left, giving a scale of -1.
void Fighter::ForceFacingEnemy() {
    bodyTrans->scale = {_oppenent->Position().x > Position().x ? 1.0f : -1.0f, 1};
    OnRightBody();
}

void Fighter::UpdateFacingEnemy() {
    ForceFacingEnemy();
    isFacingRight = !Flip();
}

void Fighter::UpdateFacingEnemy(Vec2 direct) {
    bodyTrans->scale = {Sign(direct.x), 1};
    OnRightBody();
    isFacingRight = !Flip();
}

// On the ground this follows isFacingRight and not the body's scale, so a turn by ForceFacingEnemy
// alone does not redirect a blow.
Vec2 Fighter::GetAtkDirection() const {
    return moveHandler->isGrounded() ? Vec2{isFacingRight ? 1.0f : -1.0f, 0} : GetOpDirection();
}

void Fighter::RecoveryKI() {
    SetKI(KI() + kComboRefund);
}

void Fighter::PowerUpLevel() {
    if (isMaxPowerLevel()) return;
    BaseCharInfo& slot = currentCharInfo();
    const float boost = GameManager::I().BoostHp ? kPowerUpHpBoost : 1;
    // The present level's limits are worked out again with the same boost as the next level's, so
    // the difference comes from the level alone. Damage already taken stays: 60 of 100 HP with a
    // next maximum of 150 becomes 110 of 150.
    slot.SetLimits(currentPowerLevel, boost);
    const int formerMaxHP = slot.maxHP;
    slot.SetLimits(++currentPowerLevel, boost);
    SetHP(HP() + slot.maxHP - formerMaxHP);
    SetKI(KI());
    audioHandle->LoadAudio(currentPowerData().soundData);
    OnCharSwitched();
}

// The state is still deadState here, so IsDown holds until RebornWithCharComplete goes to idle.
void Fighter::RebornWithCharEnter() {
    PlayAnimation(AnimationIndex::LAND);
}

void Fighter::OnDead() {
    // The exchange lets the first call alone start the sequence; later blows on a falling fighter
    // change nothing.
    if (!std::exchange(isIEDead, true)) dying = StartSequence(IEDead());
}

void Fighter::OnEnable() {
    // A boss hides its opponent while it transforms, and that ends the opponent's sequences.
    if (isIEDead && !isDead() && !dying.IsRunning()) dying = StartSequence(IEDead());
}

bool Fighter::HasWon() const {
    return currentState == winState && InGameManager::I().isEndBattle;
}

bool Fighter::MayFall() const {
    // When both go down together, the computer's fighter falls first: no revive is offered for a won battle.
    const bool yields = IsHuman() && _oppenent->isIEDead && !_oppenent->isDead();
    return !_oppenent->isStrongSkill && !yields;
}

Sequence Fighter::IEDead() {
    // The blows of one step land together: the human waits for the rest of its step, in which the computer's fighter
    // may fall too, and so falls first. That costs no step.
    if (IsHuman()) co_await EndOfFrame();
    while (!MayFall()) co_await NextFrame();
    // During the wait the opponent may have fallen and made this fighter the winner; its own death
    // is then dropped, without Fall or the dead state.
    if (HasWon()) co_return;
    Fall();
    // This must come while isDead() is still false, since ChangeState refuses the dead.
    ChangeState(deadState);
    BaseCharacter::OnDead();
}

void Fighter::Concede() {
    // The argument tells whether the human has won: a conceding human passes false, a conceding
    // computer true.
    InGameManager::I().BattleEnd(!IsHuman());
    InGameGUI::I().ActEndFight(!IsHuman());
    _oppenent->OnWin();
}

}  // namespace vq
