#pragma once

#include "data/match/CampaignSelection.h"
#include "menus/campaign/ChapterListView.h"

namespace vq {

class SelectLevelGroup;
class TutorialView1;

/// The campaign screen: the chapters' cards, and the level map of the one in the middle.
class SelectMapView : public ChapterListView, public CampaignSelection {
public:
    static void describe(Schema<SelectMapView>& schema);

    void Awake() override;
    void Setup(std::shared_ptr<ViewParams> params) override;
    void WalkedIn() override;
    void WalkedOut() override;

    void SelectMap(const MapScrollItem& card);
    void OnTutComplete();

private:
    int ShowCards(bool isNewTrack) override;
    void OnCardFocused(MapScrollItem& card) override;
    void OnShowLevelsMap(int chapter);
    void OnHLTargetLevel(bool isShown, Vec2 position);

    Refs<SelectLevelGroup> selectLevelGroups;
    Ref<Object> objTargetLevel;
    Ref<TutorialView1> tutorialView;   ///< To the first level.
    Ref<TutorialView1> tutorialView2;  ///< To the second.
};

}  // namespace vq
