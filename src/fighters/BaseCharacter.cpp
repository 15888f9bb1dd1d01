/*
 * Keeps the active member's health and energy, passes changes on to the HUD where there is one,
 * and holds and resumes the fight around short scenes. SetHP lets the virtual CheckHp decide what
 * is stored, then calls OnUpdateHP or OnOutOfHP by the result.
 */
#include "fighters/BaseCharacter.h"

#include "data/tables/ConfigDataManager.h"
#include "fighters/body/SpineAnimator.h"
#include "match/battle/InGameManager.h"
#include "match/hud/Hub.h"
#include "match/hud/InGameGUI.h"
#include "platform/scene/Schema.h"
#include "shell/audio/AudioHandle.h"
#include "skills/interface/FxHero.h"

namespace vq {
namespace {

constexpr float kReviveShare = 0.3f;

}  // namespace

void BaseCharacter::describe(Schema<BaseCharacter>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(opMask, fxHero);
}

const HitData* BaseCharacter::GetHitData(HitDataIndexName index) const {
    const std::vector<HitData>& hits = currentPowerData().hitDataList;
    const auto found = std::ranges::find(hits, index, &HitData::index);
    return found == hits.end() ? nullptr : &*found;
}

void BaseCharacter::SetHP(int value) {
    // Must come before the store, since it compares with the old health.
    if (hub && value < HP()) hub->ShowHit();
    currentCharInfo().hp = CheckHp(value);
    // Tests the stored health, not the value passed in: a boss that CheckHp stops at a phase
    // boundary lives on even if the value was below 0.
    if (HP() > 0) {
        OnUpdateHP();
    } else {
        OnOutOfHP();
    }
}

void BaseCharacter::SetKI(float value) {
    currentCharInfo().ki = value;
    if (hub) hub->SetKi(value, MaxKI());
}

void BaseCharacter::OnUpdateHP() {
    if (hub) hub->SetHp(currentCharInfo().HpShare(), 0);
}

void BaseCharacter::OnDead() {
    dead = true;
    // Empties the bar outright, because Kill() arrives here without any change of health.
    if (hub) hub->SetHp(0, 0);
}

void BaseCharacter::Reborn() {
    const float share = ConfigDataManager::Talent(ETalent::RECOVER) + kReviveShare;
    // Writes the slots directly, as SetHP reaches only the active one. With a talent value of 0.2
    // the share is 0.5, so a maximum of 400 gives 200.
    for (BaseCharInfo& slot : baseCharInfos) slot.hp = ToInt(float(slot.maxHP) * share);
    OnUpdateHP();
    RedrawTeamButtons();
    dead = false;
    isStrongSkill = false;
    isIEDead = false;
}

void BaseCharacter::HoldFight() {
    InGameManager::I().isFighting = false;
    InGameGUI::I().OnHideUI();
}

void BaseCharacter::ResumeFight() const {
    InGameGUI::I().OnShowUI();
    InGameManager& battle = InGameManager::I();
    // The HUD returns in any case, but the fight stays held while either fighter is dead or being
    // replaced, or the battle is still starting.
    if (!HoldsFight() && !_oppenent->HoldsFight() && !battle.IsStarting()) battle.isFighting = true;
}

void BaseCharacter::PlayAnimation(std::string_view animName) {
    animator->Play(animName);
}

void BaseCharacter::PlaySound(SoundIndex sound) {
    audioHandle->PlaySound(sound);
}

}  // namespace vq
