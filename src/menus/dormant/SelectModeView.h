/*
 * Declares the mode page, whose two choices are kept as plain members and drawn by ShowMode.
 */
#pragma once

#include "data/Enums.h"
#include "shell/views/View.h"

namespace vq {

class Text;
class TutorialView1;

/// Offers the four single-fight modes, and lets only the campaign through.
class SelectModeView : public View {
public:
    static void describe(Schema<SelectModeView>& schema);

    void Setup(std::shared_ptr<ViewParams> params) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnBack() override;

    void OnSelectMode(int mode);
    void OnDifficultChange();
    void OnGo();

private:
    // Redraws all the texts and marks from the two choices below; call it after changing either.
    void ShowMode();

    Ref<Text> txtModeName;
    Ref<Text> txtRule;
    Ref<Text> txtDifficult;
    Refs<Object> activeMarks;  ///< By mode.
    Ref<TutorialView1> tutorialView;
    // OnSelectMode assigns no other value than this one.
    GameMode currentGameMode = GameMode::VERSUS;
    GameDifficult currentDifficult = GameDifficult::EASY;
};

}  // namespace vq
