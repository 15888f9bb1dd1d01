/*
 * Joins the chapter list to the level maps of the campaign. Setup opens earned levels and decides
 * the hard lock before WalkedIn lets the base class choose a track and lay out the cards. Focusing
 * a card then stores its chapter if it is open, shows its level map, moves the marker to the next
 * level and readies the neighbouring scenery. Guides appear on the first map.
 */
#include "menus/campaign/SelectMapView.h"

#include "data/match/GameManager.h"
#include "match/guides/TutorialView1.h"
#include "menus/campaign/CampaignRules.h"
#include "menus/campaign/ChapterScenery.h"
#include "menus/campaign/MapScrollItem.h"
#include "menus/campaign/SelectLevelGroup.h"
#include "menus/campaign/SelectLevelNode.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "shell/audio/AudioManager.h"

namespace vq {

namespace {

constexpr int kGuidedLevels = 2;

}  // namespace

VQ_COMPONENT(SelectMapView);

void SelectMapView::describe(Schema<SelectMapView>& schema) {
    schema.Base<ChapterListView>();
    VQ_FIELDS(selectLevelGroups, objTargetLevel, tutorialView, tutorialView2);
    VQ_HANDLERS(OnTutComplete);
}

void SelectMapView::Awake() {
    ChapterListView::Awake();
    for (int level = 0; level < kGuidedLevels; ++level) {
        Button& node = *selectLevelGroups.at(0)->levelNodes.at(level)->btnNode;
        // Added beside the handler that the level group sets, so one press both picks the level
        // and ends the guides.
        node.Listen(*this, "OnTutComplete", [this] { OnTutComplete(); });
    }
}

void SelectMapView::Setup(std::shared_ptr<ViewParams> params) {
    ChapterListView::Setup(std::move(params));
    OpenEarnedLevels();
    isLockedHard = IsHardTrackLocked();
}

void SelectMapView::WalkedIn() {
    // Runs first because it leads to ShowCards, which may change MapSelected before it is tested
    // below.
    ChapterListView::WalkedIn();
    // The guided levels are on the first map, and a guide to a hidden one could never be followed.
    if (MapSelected() != 0) return;
    tutorialView->OnShow();
    tutorialView2->OnShow();
}

void SelectMapView::WalkedOut() {
    ChapterListView::WalkedOut();
    AudioManager::I().StopMusic();
}

int SelectMapView::ShowCards(bool isNewTrack) {
    const int track = GameManager::I().dif();
    for (const Ref<MapScrollItem>& card : mapScrollItems) {
        if (IsChapterOpen(card->mapId, track)) {
            card->Show(Format("{0}/{1}", CountOpenLevels(card->mapId, track), kLevelsPerChapter));
        } else {
            card->ShowLock();
        }
    }
    // The remembered chapter survives only on the same track, within range and unlocked; the locks
    // were just refreshed above, and the range is tested before the index is used.
    if (isNewTrack || !InRange(MapSelected(), mapScrollItems) || mapScrollItems[MapSelected()]->isLocked) {
        const CampaignPlace target = TargetOn(track);
        MapSelected() = target.map;
        LevelSelected() = target.level;
    }
    return MapSelected();
}

void SelectMapView::OnCardFocused(MapScrollItem& card) {
    SelectMap(card);
    // Runs for a locked card too, so its map is shown although SelectMap has left the stored
    // chapter alone.
    OnShowLevelsMap(card.mapId);
    PrewarmSceneryAround(card.mapId);
}

void SelectMapView::SelectMap(const MapScrollItem& card) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    if (card.isLocked) return RefuseChapter(TargetOn(GameManager::I().dif()).map);
    MapSelected() = card.mapId;
}

void SelectMapView::OnShowLevelsMap(int chapter) {
    for (const Ref<SelectLevelGroup>& map : selectLevelGroups) {
        if (map->mapId == chapter) {
            map->Show({this, &SelectMapView::OnHLTargetLevel});
        } else {
            map->Hide();
        }
    }
}

void SelectMapView::OnHLTargetLevel(bool isShown, Vec2 position) {
    // Moved before it is switched on, so that it does not appear at its old place.
    objTargetLevel->SetPosition(position);
    objTargetLevel->SetActive(isShown);
}

void SelectMapView::OnTutComplete() {
    for (const Ref<TutorialView1>& guide : {tutorialView, tutorialView2}) {
        // The guided buttons call this on later presses as well, when a guide may no longer be
        // showing.
        if (guide->object().IsActive()) guide->OnTutorialComplete();
    }
}

}  // namespace vq
