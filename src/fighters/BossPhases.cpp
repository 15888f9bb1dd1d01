// NpcControl as a chapter's last boss: three bars of health, and a new form for each.

#include "data/tables/ConfigDataManager.h"
#include "fighters/NpcControl.h"
#include "fighters/body/AnimationIndex.h"
#include "fighters/body/FighterMoveController2D.h"
#include "fighters/body/SpineAnimator.h"
#include "match/battle/InGameManager.h"
#include "match/hud/Hub.h"
#include "skills/camera/CameraFxHandle.h"
#include "skills/effects/FighterEffectSpam.h"

namespace vq {
namespace {

constexpr float kCloseUpSize = 60;

}  // namespace

int NpcControl::PhaseStart(int phase) const {
    // The health at which a phase begins. With three phases and 1000 health these are 1000, 666
    // and 333, and phase 3 gives 0. The product is taken in 64 bits so that a large maximum cannot
    // overflow.
    return int(std::int64_t{MaxHP()} * (kBossPhases - phase) / kBossPhases);
}

int NpcControl::FormRow() const {
    // Each phase uses the next row of the enemy table, held at the last row so that the index
    // stays inside it.
    return std::min(currentCharInfo().charId + bossState, Count(ConfigDataManager::configFighterNPC().records) - 1);
}

int NpcControl::CheckHp(int hp) {
    const int boundary = PhaseStart(bossState + 1);
    // The last phase has no boundary to stop at, so there the boss can die.
    if (!isBigBoss || bossState == kBossPhases - 1 || hp > boundary) return hp;
    // The change waits while the opponent's strong skill runs; until then, further blows leave
    // health at the boundary.
    if (_oppenent->isStrongSkill) {
        isWaitChangeBossState = true;
    } else {
        ChangeBossState(bossState + 1);
    }
    // Damage beyond the boundary is lost: with 1000 health, a blow that would leave 600 in the
    // first phase leaves 666.
    return boundary;
}

void NpcControl::OnUpdateHP() {
    if (!isBigBoss) return BaseCharacter::OnUpdateHP();
    // The bar shows the share of the current phase only: 500 of 1000 health in phase 1 is (500 -
    // 333) / (666 - 333), about half.
    hub->SetHp(InverseLerp(float(PhaseStart(bossState + 1)), float(PhaseStart(bossState)), float(HP())), bossState);
}

void NpcControl::ChangeBossState(int idState) {
    isWaitChangeBossState = false;
    OnUpdateHP();
    // Set before the sequence starts, since TakeNextForm reads the new phase from it.
    bossState = idState;
    transformation.Stop();
    transformation = StartSequence(IEChangeBossState());
}

Sequence NpcControl::IEChangeBossState() {
    ChangeState(idleState);
    HoldFight();
    CameraFxHandle::I().ShowP2(kCloseUpSize, false);
    InGameManager::I().OnHightLightSkill(false, true);
    co_await Seconds(0.3f);

    ChangeState(chargeEnergyState);
    animator->Play(AnimationIndex::CHARGING, true);
    effectSpam->ShowAura(true, moveHandler->isGrounded(), currentPowerData().kiColor);
    // The opponent is out of the scene while the boss charges, and must be active again before the
    // fight resumes.
    _oppenent->object().SetActive(false);
    co_await Seconds(1.3f);

    TakeNextForm();
    ChangeState(idleState);
    _oppenent->object().SetActive(true);
    co_await Seconds(0.2f);

    effectSpam->ShowAura(false);
    CameraFxHandle::I().ResetShow();
    InGameManager::I().OnHightLightSkill(false, false);
    OnUpdateHP();
    ResumeFight();
}

void NpcControl::TakeNextForm() {
    effectSpam->SpawnFxChangeHero(Position());
    // Turns off the bars of the phases already passed: entering phase 2 clears layers 0 and 1.
    for (int layer = 0; layer < bossState; ++layer) hub->OffHp(layer);
    hub->SetAvatar(FormRow(), false);
    ShowRank(ConfigDataManager::Enemy(FormRow()).rank);
    Dress();
}

}  // namespace vq
