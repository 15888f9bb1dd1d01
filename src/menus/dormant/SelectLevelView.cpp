/*
 * Shows the selected chapter's level map and passes the chosen level on to the versus page. Setup
 * replaces the map and rebuilds the shared enemy list from its nodes; walking in sets the title
 * and may offer the chapter's pack. Chapter and level are read from CampaignSelection, and
 * OnLevelSelected writes the level back before switching screens. A campaign lesson stored in the
 * preferences limits the ways out.
 */
#include "menus/dormant/SelectLevelView.h"

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "match/guides/TutorialView1.h"
#include "menus/campaign/CampaignRules.h"
#include "menus/campaign/SelectLevelGroup.h"
#include "menus/campaign/SelectLevelNode.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/offers/OfferParams.h"

namespace vq {

namespace {

constexpr int kStarsToReward = 15;
constexpr int kLastChapterWithPack = 9;
constexpr int kLastLevelWithoutPack = 4;

int SelectedChapter() {
    // Keeps a selection outside the chapters usable: -1 gives chapter 0, and kChapterCount gives
    // the last one. The stored selection itself is left alone.
    return std::clamp(CampaignSelection::MapSelected(), 0, kChapterCount - 1);
}

/// 1 hides the ways out of the screen, and 2 disarms them.
int CampaignLesson() {
    return Prefs().GetInt("tutorial_campaign");
}

// A non-zero preference for the chapter ends its offers. Levels and chapters count from zero: in
// chapter 0 the pack is due from level 5 on, as 4 is the last without it; chapters 1 to 9 have it
// due at level 0 only.
bool IsPackDue(int chapter, int level) {
    if (Prefs().GetInt(Format("buy_pack_chap{0}", chapter)) != 0) return false;
    return chapter == 0 ? level > kLastLevelWithoutPack : level == 0 && chapter <= kLastChapterWithPack;
}

}  // namespace

VQ_COMPONENT(SelectLevelView);

void SelectLevelView::describe(Schema<SelectLevelView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(tfMap, topui, objShop, txtNameView, txtStarCollect, tutorialView, tfButtonBack);
    VQ_HANDLERS(OnShopHero, OnSelectBackground);
}

void SelectLevelView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    // Setup can run while an earlier map still stands; that one goes at once, so that two maps
    // never share tfMap.
    if (currenLevelGroup) currenLevelGroup->object().DestroyNow();
    // Map prefabs are numbered from one: chapter 0 loads "ui/Map/Map1".
    const Prefab map{Format("ui/Map/Map{0}", SelectedChapter() + 1)};
    currenLevelGroup = Instantiate(map, tfMap.Get()).Get<SelectLevelGroup>();
    currenLevelGroup->Show();

    // The list is shared and outlives this screen, so without clearing it the new map's enemies
    // would follow the old ones.
    ListEnemyId().clear();
    for (const Ref<SelectLevelNode>& node : currenLevelGroup->levelNodes) ListEnemyId().push_back(node->charId);
    txtStarCollect->SetText(Format("{0}/{1}", DataManager::I().StarReward(), kStarsToReward));
}

void SelectLevelView::WalkedIn() {
    View::WalkedIn();
    AudioManager::I().PlayMusic(MusicIndex::WORLDMAP);
    const std::string track = Localize(GameManager::I().dif() == kHardTrack ? "Other.Hard" : "Other.Easy");
    txtNameView->SetText(ToUpper(Localize("Other.Chapter", SelectedChapter() + 1) + " - " + track));
    OfferChapterPack();
}

void SelectLevelView::OfferChapterPack() {
    const int chapter = SelectedChapter(), level = CampaignSelection::LevelSelected();
    // The level comes before the chapter: level 5 of chapter 0 gives "SelectLevelView.5.0". Each
    // pair has its own mark.
    const std::string visitedKey = Format("SelectLevelView.{0}.{1}", level, chapter);
    if (Prefs().GetInt(visitedKey) == 0 && IsPackDue(chapter, level)) {
        DialogManager::Show(DialogIndex::PopupPackChap1, std::make_shared<PopupPackChapterParams>(chapter));
    }
    // Marked even when no pack was due, so the offer depends on the first visit with this level
    // selected. A visit at level 2 of chapter 0 doesn't use up the one at level 5.
    Prefs().SetInt(visitedKey, 1);
}

void SelectLevelView::WalkedOut() {
    View::WalkedOut();
    AudioManager::I().StopMusic();
}

void SelectLevelView::Update() {
    // Read on every update, so a change of the lesson shows while the screen is open.
    SetActive(topui, CampaignLesson() != 1);
    SetActive(objShop, CampaignLesson() != 1);
}

void SelectLevelView::OnDisable() {
    View::OnDisable();
    if (currenLevelGroup) currenLevelGroup->object().Destroy();
}

void SelectLevelView::OnBack() {
    if (CampaignLesson() != 2) GoBackTo(ViewIndex::SelectMapView);
}

void SelectLevelView::OnShopHero() {
    // Tested before the music and the click, so a disarmed button does nothing at all.
    if (CampaignLesson() == 2) return;
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    PlayClick();
    SwitchBehindVeil(ViewIndex::ShopView);
}

void SelectLevelView::OnLevelSelected(int level) {
    tutorialView->Advance();
    // Must be set before the switch, as StoryModeView reads the level when it walks in.
    CampaignSelection::LevelSelected() = level;
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    SwitchBehindVeil(ViewIndex::StoryModeView);
}

}  // namespace vq
