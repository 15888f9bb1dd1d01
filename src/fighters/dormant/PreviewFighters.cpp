/*
 * Builds two fighters that run on a reduced set of states. The hero's controls lead from idle to a
 * ki shot, an ultimate or an ultra, and the target has idle and two hit reactions. The ki shot and
 * the reactions end by going back through `idleState`, so each MakeFSM has to fill that slot.
 */
#include "fighters/dormant/PreviewFighters.h"

#include "fighters/ai/NpcStates.h"
#include "fighters/player/PlayerSkillState.h"
#include "fighters/states/HitStates.h"
#include "match/hud/InputManager.h"
#include "match/stage/MapInfo.h"
#include "platform/scene/Schema.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {
namespace {

class PlayerIdleStatePreview : public Controlled<IdleState> {
public:
    using Controlled::Controlled;

    // Ki comes first and settles the step even if the shot is refused. The ultra is tried when
    // beam is not pressed or the ultimate was refused.
    void CheckNextState() override {
        if (input.ki) {
            fighter.TryState(fighter.normalMoveState);
        } else if (!(input.beam && fighter.TryState(fighter.ultimateMoveState)) && input.ultra) {
            fighter.TryState(fighter.ultraMoveState);
        }
    }
};

class PlayerUltimateMoveStatePreview : public HeroSkillState {
public:
    explicit PlayerUltimateMoveStatePreview(PlayerControl& player)
        : HeroSkillState(player, StateID::UltimateMoveStateID) {}

protected:
    // Only a shake: the change of camera size belongs to the battle version.
    void OnLaunch() override { CameraFxHandle::I().ShakeNormal(); }
};

class NPCIdleStatePreview : public NPCIdleState {
public:
    using NPCIdleState::NPCIdleState;

    // The empty body replaces the inherited decision, so the target picks no next state here.
    void CheckNextState() override {}
};

using PlayerNormalMoveStatePreview = PlayerNormalMoveState;
using PlayerUltraMoveStatePreview = HeroSkillState;
using NPCHitNormalStatePreview = HitNormalState;
using NPCHitHardStatePreview = HitHardState;

}  // namespace

VQ_COMPONENT(FighterMoveController2DPreview);
VQ_COMPONENT(PlayerControlPreview);
VQ_COMPONENT(NpcControlPreview);

void FighterMoveController2DPreview::Awake() {
    // Keeps the owner's stage across the base Awake, whatever that does to the field.
    const Ref<MapInfo> given = mapInfo;
    FighterMoveController2D::Awake();
    mapInfo = given;
}

// Needs `mapInfo` to be set. The sides come from the stage, the vertical bounds from the base.
Rect FighterMoveController2DPreview::Limits() const {
    const Rect usual = FighterMoveController2D::Limits();
    return {{mapInfo->left, usual.min.y}, {mapInfo->right, usual.max.y}};
}

void PlayerControlPreview::MakeFSM() {
    idleState = AddState<PlayerIdleStatePreview>(*this);
    normalMoveState = AddState<PlayerNormalMoveStatePreview>(*this);
    ultimateMoveState = AddState<PlayerUltimateMoveStatePreview>(*this);
    // HeroSkillState fixes no ID of its own, so the ultra's is passed in here.
    ultraMoveState = AddState<PlayerUltraMoveStatePreview>(*this, StateID::UlTraMoveStateID);
}

void NpcControlPreview::MakeFSM() {
    idleState = AddState<NPCIdleStatePreview>(*this);
    hitNormalState = AddState<NPCHitNormalStatePreview>(*this);
    hitHardState = AddState<NPCHitHardStatePreview>(*this);
}

}  // namespace vq
