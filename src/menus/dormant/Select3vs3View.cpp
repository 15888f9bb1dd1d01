/*
 * Shows boss teams on the chapter cards of ChapterListView. Awake connects each card's button,
 * ShowCards opens or locks the cards for the current difficulty track, and a press on an open card
 * offers its boss fight.
 */
#include "menus/dormant/Select3vs3View.h"

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "menus/arena/BossFight.h"
#include "menus/campaign/CampaignRules.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"

namespace vq {

VQ_COMPONENT(Select3vs3View);

void Select3vs3View::describe(Schema<Select3vs3View>& schema) {
    schema.Base<ChapterListView>();
}

void Select3vs3View::Awake() {
    ChapterListView::Awake();
    for (const Ref<MapScrollItem>& card : mapScrollItems) {
        // The lambda holds its own copy of the card's Ref, since the loop's reference doesn't
        // outlive the loop.
        card->object().Get<Button>().Listen(*this, Format("SelectMap({0})", card->mapId),
                                            [this, card] { SelectMap(*card); });
    }
}

void Select3vs3View::Setup(std::shared_ptr<ViewParams> params) {
    ChapterListView::Setup(std::move(params));
    // The hard track stays locked until its first team, number 0, is open.
    isLockedHard = !IsBossTeamOpen(0, kHardTrack);
}

// Returns the map of the last open card in list order: with 0, 1 and 2 open and 3 locked, it
// returns 2. With none open it returns 0, the same as when only the first is.
int Select3vs3View::ShowCards(bool) {
    int lastOpen = 0;
    for (const Ref<MapScrollItem>& card : mapScrollItems) {
        if (IsBossTeamOpen(card->mapId, GameManager::I().dif())) {
            card->Show("3v3");
            lastOpen = card->mapId;
        } else {
            card->ShowLock();
        }
    }
    return lastOpen;
}

void Select3vs3View::SelectMap(const Map3vs3ScrollItem& card) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    card.isLocked ? RefuseChapter(CampaignSelection::MapSelected()) : OfferBossFight(card.mapId);
}

}  // namespace vq
