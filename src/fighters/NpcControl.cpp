/*
 * Sets up the computer's fighter and ties its states to the AI's decisions. SetUp prepares the AI
 * before the common build, and BindHud settles the damage boost and whether this is a boss. In
 * each step the current state runs, then the alerts it could have seen are dropped, and a boss
 * phase held back by the player's skill may begin. Hits come in through DamageOf, and Fall decides
 * between the next survival enemy and the end of the battle.
 */
#include "fighters/NpcControl.h"

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/tables/ConfigDataManager.h"
#include "fighters/ai/NpcSkillState.h"
#include "fighters/ai/NpcStates.h"
#include "fighters/states/HitStates.h"
#include "match/hud/Hub.h"
#include "match/hud/InGameGUI.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

constexpr float kDamageBoost = 1.2f;

}  // namespace

VQ_COMPONENT(NpcControl);

void NpcControl::SetUp() {
    aiControl = object().Find<AIControl>();
    aiControl->InitData();
    Fighter::SetUp();
}

void NpcControl::BindHud() {
    InitHub(false);
    GameManager& match = GameManager::I();
    isBoosterPower = match.BoostPower;
    // The booster moves from the match into this fighter; cleared here, it does not carry over to
    // the next enemy unless set again.
    match.BoostPower = false;
    isBigBoss = match.gameMode == GameMode::VERSUS && match.isFinalBoss(CampaignSelection::LevelSelected());
    if (!isBigBoss) HideBossBars();
}

void NpcControl::MakeFSM() {
    idleState = AddState<NPCIdleState>(*this);
    moveState = AddState<NPCMoveState>(*this);
    for (int i = 0; i < kComboSteps; ++i) atkComboState[i] = AddState<NPCAtkComboState>(*this, i);
    dashState = AddState<NPCDashState>(*this);
    blockState = AddState<NPCBlockState>(*this);
    counterState = AddState<NPCCounterState>(*this);
    chargeEnergyState = AddState<NPCChargeEnergyState>(*this);
    normalMoveState = AddState<NPCNormalMoveState>(*this);
    ultimateMoveState = AddState<NpcSkillState>(*this, StateID::UltimateMoveStateID);
    ultraMoveState = AddState<NpcSkillState>(*this, StateID::UlTraMoveStateID);
    superMoveState = AddState<NPCSuperMoveState>(*this);
    AddReactions();
}

void NpcControl::Dress() {
    animator->ChangeSkin(ConfigDataManager::Enemy(FormRow()).skin_name);
    moveSpeed = currentPowerData().getMoveSpeed_X_NPC();
}

void NpcControl::Update() {
    if (!aiControl) return;
    RunState();
    // Resetting after RunState gives the state one look at the alerts; resetting before would hide
    // them from every decision.
    aiControl->ResetAlertData();
    if (isWaitChangeBossState && !_oppenent->isStrongSkill) ChangeBossState(bossState + 1);
}

void NpcControl::AlertAI(StateID stateID) {
    aiControl->Alert(stateID);
}

void NpcControl::AlertUltimateMove() {
    aiControl->AlertUltimateMove();
}

void NpcControl::OnStunned() {
    if (currentState == hitHardState) {
        const Vec2 thrown = hitHardState->Direction();
        LogInfo("---------------->>>>({}, {})", thrown.x, thrown.y);
    }
    // A strike planned before the hit would otherwise still come due and break off the hit
    // reaction.
    aiControl->ForceStopTask();
}

int NpcControl::DamageOf(const HitData& hit, bool isHitBlock) const {
    if (trainingMode && !UltraLessonFlags::isTutorial()) return 0;
    // The talent's value is added to the base factor, not multiplied: 0.1 gives 1.3 times the
    // damage. Without the booster the factor is 1.
    const float boost = isBoosterPower ? ConfigDataManager::Talent(ETalent::DMG_BOOSTER) + kDamageBoost : 1;
    return Damage(hit.getDamage(_oppenent->Level(), GameManager::I().player()), isHitBlock, boost);
}

void NpcControl::Fall() {
    const GameManager& match = GameManager::I();
    // With survival enemies left, the battle goes on with a new one and the human is not sent to
    // the win state.
    if (match.gameMode == GameMode::SURVIVAL && !match.CheckEndSurvivalMode()) {
        InGameGUI::I().ActShowNewEnemy();
    } else {
        Concede();
    }
    if (isBigBoss) HideBossBars();
}

void NpcControl::HideBossBars() {
    // Starts at 1, so the bar of layer 0 stays for the health that remains to be shown.
    for (int layer = 1; layer < kBossPhases; ++layer) hub->OffHp(layer);
    hub->SetEnableHPLevel(false);
}

}  // namespace vq
