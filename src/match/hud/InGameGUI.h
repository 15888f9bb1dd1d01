#pragma once

#include "data/GameConfig.h"
#include "data/SingletonMono.h"
#include "shell/common/Owed.h"

namespace vq {

class ClipPlayer;
class Hub;
class PopupLose;
class PopupWin;
class PopupWin3vs3;
enum class MenuSoundIndex;

/// The battle's heads-up display, and the way from the last blow to the result popup (EndOfFight.cpp).
class InGameGUI : public SingletonMono<InGameGUI> {
public:
    static void describe(Schema<InGameGUI>& schema);

    /// One animation shows the ready and then the fight banner.
    void ExcuteReadyFX();
    /// The knock-out and the banner after it.
    void ExcuteWinFX();
    void ExcuteLoseFX();
    /// Only the first call counts.
    void ActEndFight(bool isPlayerWin);
    /// Survival: leads over to the next enemy.
    void ActShowNewEnemy();
    bool isEndFight() const { return endFight; }

    /// Opens the pause menu.
    void OnPause();
    /// The controls step aside for skills, boss phases and team switches.
    void OnShowUI() { ScaleControls(1); }
    void OnHideUI() { ScaleControls(0); }
    /// Hides the win and lose banners.
    void HideAll();
    /// Clears the top of the screen for a result popup.
    void HideHubs();

    /// The stars of the win, as they stood at the last blow.
    const std::array<bool, kStarsPerLevel>& Stars() const { return stars; }

    void Start() override;

    Ref<Hub> p1Hub;
    Ref<Hub> p2Hub;
    Ref<Object> menuBtn;
    Ref<Object> pushBtn;            ///< Tapped in a clash.
    bool startShowDeadOne = false;  ///< The beaten fighter has landed.

private:
    void ScaleControls(float scale);
    void KeepClearOfNotch();
    Sequence KnockOut(Ref<Object> banner, MenuSoundIndex sound);
    Sequence ShowNewEnemy();

    void RecordWin();
    void RecordLoss();
    void RecordCampaignWin();
    Sequence FrameLoserThenWinner(bool isPlayerWin);
    Sequence ActPlayerWin();
    Sequence ActNPCWin();

    Ref<ClipPlayer> skePlay;
    Ref<PopupWin> popupWin;
    Ref<PopupWin3vs3> popupWin3vs3;
    Ref<PopupLose> popupLose;
    Ref<Object> winImg;
    Ref<Object> loseImg;
    Ref<Object> objLuckyCard;
    Ref<Object> objFreeSpin;
    Ref<Object> tfControl;
    Refs<Object> tfControlLeft;
    Refs<Object> tfControlRight;
    Refs<Object> tfAllUI;
    std::array<bool, kStarsPerLevel> stars{};
    Owed roundWon;  ///< A tournament round's coins, owed at the last blow for its popup to show.
    bool endFight = false;
};

}  // namespace vq
