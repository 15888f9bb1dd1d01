/*
 * Controls what the fight screen shows from the ready call to the knock-out, and opens the pause
 * menu. ExcuteReadyFX opens a round by clearing endFight, which otherwise keeps ScaleControls at
 * zero. The banners and the change of enemy run as sequences, so their callers return at once.
 */
#include "match/hud/InGameGUI.h"

#include "data/match/LessonFlags.h"
#include "match/battle/InGameManager.h"
#include "match/hud/Hub.h"
#include "match/results/PopupLose.h"
#include "match/results/PopupWin.h"
#include "match/results/PopupWin3vs3.h"
#include "platform/scene/Schema.h"
#include "platform/ui/ClipPlayer.h"
#include "shell/ThisPlatform.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/BackKeyRule.h"
#include "shell/views/ViewManager.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {

VQ_COMPONENT(InGameGUI);

void InGameGUI::describe(Schema<InGameGUI>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(p1Hub, p2Hub, skePlay, winImg, loseImg, menuBtn, pushBtn);
    VQ_FIELDS(tfControl, tfControlLeft, tfControlRight, tfAllUI);
    VQ_FIELDS(popupWin, popupWin3vs3, popupLose, objLuckyCard, objFreeSpin);
    VQ_HANDLERS(OnPause);
}

void InGameGUI::Start() {
    if (ThisPlatform::IsIphoneX()) KeepClearOfNotch();
    ListenForBackKey(*this, {this, &InGameGUI::OnPause});
}

// The groups are shifted by adding to their place, so a second call would move them twice; Start
// makes the only one.
void InGameGUI::KeepClearOfNotch() {
    constexpr float kInset = ThisPlatform::kTallScreenInset;
    tfControl->size.x = -2 * kInset;
    for (const Ref<Object>& group : tfControlLeft) group->at.x += kInset;
    for (const Ref<Object>& group : tfControlRight) group->at.x -= kInset;
}

void InGameGUI::OnPause() {
    const InGameManager& battle = InGameManager::I();
    // No pause before the fight runs or after it is decided.
    if (!battle.isFighting || battle.isEndBattle) return;
    if (TutorialFlags::isTutorial() || UltraLessonFlags::isTutorial()) return;
    // Time already stands still, as on a second press while the menu is walking in.
    if (Time().scale == 0) return;
    // The menu takes a few steps to walk in, and no blow may decide the fight meanwhile.
    Time().scale = 0;
    ViewManager::SwitchView(ViewIndex::PauseView);
}

void InGameGUI::ScaleControls(float scale) {
    if (TutorialFlags::isTutorialUI()) return;
    // The team buttons are among them, and a switch after the end would reorder the stored team.
    if (endFight) scale = 0;
    for (const Ref<Object>& group : tfAllUI) group->scale = {scale, scale};
}

void InGameGUI::HideAll() {
    SetActive(winImg, false);
    SetActive(loseImg, false);
}

void InGameGUI::HideHubs() {
    // Scaling to nothing leaves the hubs' active state alone.
    p1Hub->object().scale = p2Hub->object().scale = {};
}

void InGameGUI::ExcuteReadyFX() {
    // Cleared before the controls come back, because ScaleControls forces 0 while it is set. It
    // also lets ActEndFight, which acts once per setting of the flag, work again.
    endFight = false;
    // Undoes the zero scale that FrameLoserThenWinner leaves after a fight.
    tfControl->scale = {1, 1};
    OnShowUI();
    AudioManager::I().PlaySound(MenuSoundIndex::FIGHT);
    skePlay->Play("fight");
}

void InGameGUI::ExcuteWinFX() {
    StartSequence(KnockOut(winImg, MenuSoundIndex::YOU_WIN));
}

void InGameGUI::ExcuteLoseFX() {
    StartSequence(KnockOut(loseImg, MenuSoundIndex::YOU_LOSE));
}

// The knock-out call comes 1 second in, and the banner with its own sound at 3 seconds.
Sequence InGameGUI::KnockOut(Ref<Object> banner, MenuSoundIndex sound) {
    co_await Seconds(1);
    AudioManager::I().PlaySound(MenuSoundIndex::KO);
    skePlay->Play("ok");
    co_await Seconds(2);
    AudioManager::I().PlaySound(sound);
    SetActive(banner, true);
}

void InGameGUI::ActShowNewEnemy() {
    // Cleared before the sequence starts, or a flag left from an earlier defeat would end the wait
    // in ShowNewEnemy at once and bring the next enemy in too soon.
    startShowDeadOne = false;
    StartSequence(ShowNewEnemy());
}

Sequence InGameGUI::ShowNewEnemy() {
    CameraFxHandle::I().ShowP2(0, false);
    while (!startShowDeadOne) co_await NextFrame();
    // Leaves the fallen enemy in view for one more second before the next is created.
    co_await Seconds(1);
    InGameManager::I().CreateNewNpcEnemy();
}

}  // namespace vq
