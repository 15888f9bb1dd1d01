/*
 * Adds a battle's staging to a hero's skill. Opening takes the screen and starts the cooldown, the
 * launch shakes and resizes the view, and closing gives the screen back. `isCloseUp` links
 * OpenStage to Act, so that the close-up ends once per cast.
 */
#include "fighters/player/PlayerSkillState.h"

#include "data/match/LessonFlags.h"
#include "data/tables/ConfigDataManager.h"
#include "fighters/states/Staging.h"
#include "match/hud/InGameGUI.h"
#include "match/hud/InputManager.h"
#include "match/hud/InputNote.h"
#include "shell/services/TrackingManager.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {
namespace {

constexpr float kShortestCoolDown = 0.5f;
constexpr float kCloseUpLead = 0.2f;  ///< The camera pulls back this long before the launch.

}  // namespace

HitDataIndexName HeroSkillState::LoseHit() const {
    // The ultra keeps its usual hit even here; just the ultimate has a separate losing one.
    return IsUltra() ? HitDataIndexName::ULTRA_MOVE : HitDataIndexName::ULTIMATE_MOVE_LOSE;
}

bool HeroSkillState::Pushes() {
    return input.screenTab;
}

void PlayerSkillState::OpenStage() {
    TakeScreen(true, Data().zoomSize);
    isCloseUp = true;
    StartCoolDown();
}

void PlayerSkillState::StartCoolDown() const {
    const float base = IsUltra() ? Stats().coolDownUltra : Stats().coolDownBeam;
    const float saved = ConfigDataManager::Talent(IsUltra() ? ETalent::SKILL_ULTIMATE : ETalent::SKILL_SPECIAL);
    InputNote& buttons = InputNote::I();
    (IsUltra() ? buttons.coolDownUltra : buttons.coolDownBeam).Active(std::max(base - saved, kShortestCoolDown), true);
}

void PlayerSkillState::Act() {
    // With a `timeCreate` of 1.5, the camera is reset in the first step whose run time is past
    // 1.3.
    if (isCloseUp && runTime > Skill().timeCreate - kCloseUpLead) {
        isCloseUp = false;
        CameraFxHandle::I().ResetShow();
    }
    HeroSkillState::Act();
}

void PlayerSkillState::OnFlashed() {
    CameraFxHandle::I().Flash();
}

void PlayerSkillState::OnLaunch() {
    CameraFxHandle::I().ShakeNormal();
    CameraFxHandle::I().ChangeOrthographicMaxSize(Data().viewSize);
}

void PlayerSkillState::OnContest(bool running) {
    SetActive(InGameGUI::I().pushBtn, running && !TutorialFlags::isTutorial());
}

bool PlayerSkillState::Pushes() {
    // Asks the base first, so that a step without a tap sends no event.
    if (!HeroSkillState::Pushes()) return false;
    TrackingManager::I().TrackEvent("PUSH_BTN");
    return true;
}

void PlayerSkillState::CloseStage() {
    OnContest(false);
    GiveScreenBack(true);
}

}  // namespace vq
