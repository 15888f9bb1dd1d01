#pragma once

#include "platform/scene/Object.h"
#include "shell/views/View.h"

namespace vq {

class Image;
class Text;

/// A full-screen result for the arcade, survival and story modes. Its coins are paid by whichever button leaves it.
class RewardView : public View {
public:
    static void describe(Schema<RewardView>& schema);

    void Setup(std::shared_ptr<ViewParams> params) override;

    void OnMainMenu();
    void OnContinue();
    void OnReplay();
    void X2();
    void OnReborn();
    /// Costs coins, in spite of its name.
    void OnRebornDiamond();

private:
    void CountPrize();
    void ShowButtons();
    void ShowAmounts();
    void Double();
    /// Pays, and answers whether this is the first way out to be taken.
    bool OnClaim();

    Refs<Object> objWin, objLose;  ///< The two looks.
    Ref<Text> LBL_REWARD, LBL_BONUS, txtX2;
    Ref<Object> BTN_MAIN_MENU;
    Ref<Object> BTN_REBORN_DIAMOND, BTN_CONTINUE, BTN_REMATCH, BTN_X2;
    Ref<Image> BTN_REBORN;
    int bonusWhenLose = 0;  ///< What a video pays after a loss.

    int reward = 0;
    int bonus = 0;
    bool paysAsWin = false;
    bool changeScene = false;
};

}  // namespace vq
