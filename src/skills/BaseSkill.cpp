/*
 * Runs one cast of a pooled skill. StartSkill ties it to an owner and calls Launch, Update then
 * calls Run in each step that has time, and OnDisable ends what is pending so that the object can
 * be reused. Report carries results to the owner's state.
 */
#include "skills/BaseSkill.h"

#include "fighters/PlayerControl.h"
#include "platform/tween/Tween.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {

namespace {
constexpr float kFocusSize = 100;
}

void BaseSkill::StartSkill(BaseCharacter& owner_) {
    owner = owner_;
    targetMask = LayerMask::FromText(kLayer) | owner_.opMask;
    casting = true;
    // Launch comes last, since it may read the owner, the mask and the direction set here.
    Aim(object().Right());
    Launch();
}

void BaseSkill::Update() {
    if (!casting || Time().delta == 0) return;
    // A tournament's beaten enemy is destroyed, whatever it still has in the air.
    if (!owner || !owner->_oppenent) return ReturnToPool();
    Run();
}

void BaseSkill::OnDisable() {
    casting = false;
    CancelDelayedCalls();
    tween::Kill(object());
    CleanUp();
}

Blow BaseSkill::BlowOf(HitDataIndexName name) const {
    const HitData* record = owner->GetHitData(name);
    return record ? Blow(*record) : Blow();
}

void BaseSkill::Report(News news) const {
    if (!owner) return;
    const bool lost = news == News::LostClash;
    // Ended gives true, false, false; HeldByTaps gives false, true, false; LostClash gives true
    // for all three.
    owner->currentState->ReloadState(SuperSkillReloadParam{news != News::HeldByTaps, news != News::Ended, lost});
}

Vec2 BaseSkill::OpponentPosition() const {
    return owner->_oppenent->Position();
}

bool BaseSkill::IsPlayers() const {
    return dynamic_cast<const PlayerControl*>(owner.Get()) != nullptr;
}

void BaseSkill::FocusOnPlayer() const {
    if (IsPlayers()) CameraFxHandle::I().ShowP1(kFocusSize, true);
}

}  // namespace vq
