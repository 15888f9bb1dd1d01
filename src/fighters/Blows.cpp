// Fighter's exchange of blows: dealing one, and blocking, countering or taking one.

#include "fighters/Fighter.h"
#include "fighters/states/HitStates.h"
#include "match/battle/InGameManager.h"
#include "platform/core/EnumNames.h"
#include "platform/skeleton/Skeleton.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {
namespace {

constexpr float kBlockedShare = 0.1f;
constexpr float kSparkDepth = 10;  ///< How far beyond the point of contact a spark appears.

// The counter state alone is not enough: the blow must allow a counter and the defender's
// canCounterAtk must be set at that moment.
bool Counters(const BaseCharacter& defender, const HitData& hit) {
    return hit.canCounter && defender.canCounterAtk && defender.stateID() == StateID::CounterStateID;
}

bool IsBlocking(const BaseCharacter& defender) {
    return defender.stateID() == StateID::BlockStateID;
}

}  // namespace

// The attacker's half of a blow: it picks the hit record, plays the attacker's own reaction, then
// hands the blow to the opponent's OnGetHit.
void Fighter::hitOpponent(Vec2 position) {
    // A combo beats a strong dash.
    if (stateID() == StateID::SuperMoveStateID && _oppenent->stateID() == StateID::AtkComboStateID) return;
    if (currentHitDataIndex == HitDataIndexName::NONE) return;
    const HitData* hit = GetHitData(currentHitDataIndex);
    if (!hit) return ReportMissingHit();
    if (_oppenent->IsDown()) return;

    if (IsBlocking(*_oppenent) && !hit->canBreakBlock) {
        OnBlowBlocked();
    } else if (!Counters(*_oppenent, *hit)) {
        OnBlowLanded(*hit, position);
    }
    // For this blow the state reloads whether it landed, was blocked or was countered.
    if (hit->index == HitDataIndexName::SUPER_ATK_PUSH) currentState->ReloadState();
    // Comes last because it can change the opponent's state, which the block and counter tests
    // above read.
    _oppenent->OnGetHit(*hit, position);
}

void Fighter::ReportMissingHit() const {
    // The enemy's content should name every blow that its animations strike with.
    const bool defends = IsBlocking(*_oppenent) || _oppenent->stateID() == StateID::CounterStateID;
    // Silent for a human fighter, and while the opponent blocks or stands in its counter state.
    if (!IsHuman() && !defends) LogError("{} has no hit {}", object().name, EnumName(currentHitDataIndex));
}

void Fighter::OnBlowBlocked() {
    currentState->ReloadState(AtkReloadParam{.isHitBlock = true});
    if (stateID() != StateID::AtkComboStateID) return;
    _oppenent->effectSpam->SpawnBlockFX(_oppenent->Position(), _oppenent->Right());
    PlaySound(SoundIndex::HIT_3);
}

void Fighter::OnBlowLanded(const HitData& hit, Vec2 position) {
    effectSpam->SpawnPrefab(hit.hitFx, position + GetOpDirection() * kSparkDepth);
    PlaySound(hit.hitSound);
    // Only a combo is told that its blow landed; other attacks get just the spark and the sound.
    if (stateID() == StateID::AtkComboStateID) currentState->ReloadState(AtkReloadParam{.isHitOP = true});
}

void Fighter::OnGetHit(const HitData& hit, Vec2 position) {
    // A fallen team member stays down, and the one who replaces it arrives unharmed.
    if (IsDown()) return;

    // A Broken blow can be neither blocked nor countered here, so it goes straight to React.
    const bool canDefend = hit.hitType != HitType::Broken;
    if (canDefend && IsBlocking(*this)) {
        OnGetDame(hit, true);
        currentState->ReloadState();
    } else if (canDefend && Counters(*this, hit)) {
        Counter(hit, position);
    } else {
        React(hit);
    }
    // Blocked and countered blows shake the camera too; only a fighter that was already down skips
    // this.
    Shake(hit);
}

void Fighter::React(const HitData& hit) {
    // Damage comes first, since it may fell the member, and the check below must see that before a
    // reaction starts.
    OnGetDame(hit, false);
    animator->SkeletonAnimation().Flash();
    // Every type other than Hard, Broken included, gets the normal reaction.
    HitState* reaction = hit.hitType == HitType::Hard ? hitHardState : hitNormalState;
    // A team member that this blow felled already lies down, waiting for the next one.
    if (!reaction || IsDown()) return;
    // Set before the state is entered or reloaded, so that the reaction starts with this blow's
    // data and not the previous one's.
    reaction->hitData = hit;
    if (currentState == reaction) {
        reaction->ReloadState();
    } else {
        ChangeState(reaction);
    }
}

void Fighter::Counter(const HitData& hit, Vec2 position) {
    // The answer is this fighter's own COUNTER record, dealt to the attacker through its OnGetHit;
    // the countering fighter takes no damage. Without such a record the state still reloads, but
    // nothing is dealt and no spark appears.
    const HitData* answer = GetHitData(HitDataIndexName::COUNTER);
    if (answer) _oppenent->OnGetHit(*answer, {});
    currentState->ReloadState();
    if (answer && hit.hitType == HitType::Normal) effectSpam->SpawnPrefab(answer->hitFx, position + GetOpDirection());
}

void Fighter::Shake(const HitData& hit) const {
    // A blow without a direction causes neither shake nor vibration.
    if (hit.hitDirection == HitDirection::None) return;
    if (hit.hitType == HitType::Hard) {
        CameraFxHandle::I().ShakeNormal();
    } else {
        CameraFxHandle::I().ShakeShort();
    }
    Vibrate();
}

void Fighter::OnGetDame(const HitData& hit, bool isHitBlock) {
    if (isHitBlock) effectSpam->SpawnBlockFX(Position(), Right());
    const int damage = DamageOf(hit, isHitBlock);
    // Once the battle has ended, blows still show their effects but take no health. The
    // subtraction is done in double so that it cannot overflow an int.
    if (damage > 0 && !InGameManager::I().isEndBattle) SetHP(ToInt(double(HP()) - damage));
}

int Fighter::Damage(int damage, bool isHitBlock, float boost) {
    // A blow does at least 1: with no boost (factor 1), a blocked 250 does 25, and a blocked 5
    // would do 0.5 but is raised to 1.
    return ToInt(std::max(float(damage) * (isHitBlock ? kBlockedShare : 1) * boost, 1.0f));
}

}  // namespace vq
