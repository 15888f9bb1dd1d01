/*
 * Declares the fighter and stage selection, whose progress lives in step and p2Choose; GoTo sets
 * both, after which the side 1 handler may raise p2Choose for training.
 */
#pragma once

#include <string>

#include "data/Enums.h"
#include "platform/scene/Object.h"
#include "platform/scene/Prefab.h"
#include "shell/views/View.h"

namespace vq {

class ClipPlayer;
class Image;
class Text;

/// The selection before a free versus or training fight: side 1 confirms, then side 2, and then the stage is picked.
class VersusView : public View {
public:
    static void describe(Schema<VersusView>& schema);

    void Setup(std::shared_ptr<ViewParams> params) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnBack() override;

    void OnChangeDifficult();
    void OnSelectDifficult(int dif);
    void OnSelectBackground(int index);
    void OnChangeStage();
    void OnP1ChooseDone();
    void OnP2ChooseDone();
    void StartGame();

private:
    // Stage is the only step in which GoTo shows the start button without its grey look.
    enum class Step { SideOne, SideTwo, Stage };

    void GoTo(Step next);
    void OnShowReward();

    Ref<Text> txtTitleMode, stageName, txtMode, txtReward;
    Ref<Object> fighterListContent;
    Prefab characterItem;
    Ref<Text> txtSelectP1, txtSelectP2;
    Ref<Image> imgButtonSelectP1, imgButtonSelectP2;
    Ref<Image> skelButtonStart;
    Ref<ClipPlayer> animSelectBackground, animSeletHero;
    Ref<Object> btnSelectMode;
    Ref<Object> objSelectMode;
    // Indexed by the number of the difficulty, so the order must follow GameDifficult.
    Refs<Object> objModeActive;
    // Indexed like the battle map records, one mark for each stage.
    Refs<Object> imgSelectBackgroundActive;

    Step step = Step::SideOne;
    bool p2Choose = false;  ///< Side 2 has confirmed, or need not.
    // Outlives a single visit, so the hero tiles are created once for this view.
    bool hasTiles = false;
    // Index into the battle map records. It returns to 0 at each walk-in, unlike currentDifficult.
    int currentMap = 0;
    GameDifficult currentDifficult = GameDifficult::EASY;
};

}  // namespace vq
