#pragma once

#include "menus/dormant/HeroPickView.h"

namespace vq {

/// The hero pick of the arcade, survival and training modes, with a switch for the stage.
class ArcadeView : public HeroPickView {
public:
    static void describe(Schema<ArcadeView>& schema);

    void WalkedIn() override;
    void OnBack() override;

    void OnChangeDifficult() { SetActive(objSelectMode, true); }
    void OnSelectDifficult(int difficult);
    void OnChangeStage();
    void OnFight();

private:
    void OnLockedTile(const CharacterItem& tile) override;
    void OnShowReward();
    void SetStage(int stage);

    Ref<Text> txtTitle;
    Ref<Text> txtReward;
    Ref<Text> txtStage;
    int currentMap = 0;
};

}  // namespace vq
