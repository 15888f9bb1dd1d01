#pragma once

#include "menus/dormant/HeroPickView.h"
#include "platform/core/Color.h"

namespace vq {

class ClipPlayer;
class FxHero;
class Image;
class Skeleton;
class TutorialView1;

/// The versus page of the older campaign flow: the selected level's enemy, a hero to pick, and four difficulties.
class StoryModeView : public HeroPickView {
public:
    static void describe(Schema<StoryModeView>& schema);

    /// The enemy of a level, in that flow's order.
    static int GetFighter(int level);

    void Start() override { StartSequence(OfferGuide()); }
    void WalkedIn() override;
    void OnBack() override;

    void StartGame();
    void OnChangeDifficult();
    void OnSelectDifficult(int dif);

private:
    Sequence OfferGuide();
    void ShowEnemy();
    void OnChooseFighter(int hero) override;
    void OnOwnedTile(int hero) override;
    void OnLockedTile(const CharacterItem& tile) override;

    Ref<Skeleton> P2Image;
    Ref<FxHero> fxHeroP1;
    Ref<FxHero> fxHeroP2;
    Ref<Text> txtNameP2;
    Ref<Text> txtLevel;
    Ref<Image> imgRank;
    Ref<Object> tfArrow;
    Ref<ClipPlayer> animSeletHero;
    Refs<Text> txtDifs;
    Color colorLock;
    Ref<Object> panelBlock;
    Ref<TutorialView1> tutorialView;
    bool isShowSelectDif = false;
};

}  // namespace vq
