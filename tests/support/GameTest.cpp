/*
 * Brings the game to its title or main menu by stepping until a condition holds. StartToMenu
 * stores the won tutorial before it boots through StartToTitle.
 */
#include "tests/support/GameTest.h"
#include "platform/input/BackKey.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "shell/BootGameManager.h"
#include "shell/SceneIndex.h"
#include "shell/veils/GlobalGUI.h"

namespace vq {

void GameTest::StartToTitle() {
    Shared<Scenes>().Load(SceneIndex::BootScene);
    Step();
    const Button* play = FindActive<BootGameManager>()->object().FindInChildren<Button>();
    ASSERT_TRUE(play);
    ASSERT_TRUE(RunUntil([play] { return play->interactable; }));
}

void GameTest::StartToMenu() {
    Prefs().SetInt(BootGameManager::kTutorialWonKey, 1);
    StartToTitle();
    FindActive<BootGameManager>()->InitGame();
    ASSERT_TRUE(RunUntil([] { return !GlobalGUI::I().loadMainMenu->IsLive(); }));
}

bool GameTest::RunUntil(const std::function<bool()>& holds, float seconds) {
    // The condition is asked before each step, so one that already holds costs none; the last line
    // asks again, so the final step counts too.
    for (int steps = ToInt(seconds * kStepsPerSecond); steps > 0 && !holds(); --steps) Step();
    return holds();
}

void GameTest::PressBack() {
    Shared<BackKey>().Press();
    Step();
}

}  // namespace vq
