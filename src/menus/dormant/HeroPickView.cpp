/*
 * Holds what the hero-picking screens share. Setup creates one tile per hero the first time and
 * refreshes ownership every time; walking in then selects the saved hero. A press goes through
 * OnTile, which sends owned and locked heroes to separate virtual methods, so a derived screen can
 * add to either. The choice lives in currentIndex and in the save data, and BeginFight leads on to
 * the match.
 */
#include "menus/dormant/HeroPickView.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "menus/dormant/CharacterItem.h"
#include "menus/widgets/HeroUIManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/UI2DManager.h"

namespace vq {

// This class isn't registered as a component, as it is abstract; derived screens take in these
// fields by naming it as their base.
void HeroPickView::describe(Schema<HeroPickView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(fighterListContent, characterItem, fighterList, objSelectMode, P1Image, txtNameP1, txtMode,
              difficultMarks, btnSelectMode, tfButtonBack);
}

void HeroPickView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    // Setup runs again on later visits, and a second build would double the tiles.
    if (fighterList.empty()) InitFighterList();
    CheckUnlockData();
}

void HeroPickView::InitFighterList() {
    for (int hero = 0; hero < kHeroCount; ++hero) {
        auto& tile = Instantiate(characterItem, fighterListContent.Get()).Get<CharacterItem>();
        // Hero is captured by value, as the loop variable is gone by the time of a press. The
        // press goes to OnTile, so that a locked hero isn't simply chosen.
        tile.btnSelect->Listen(*this, Format("OnChooseFighter({0})", hero), [this, hero] { OnTile(hero); });
        fighterList.emplace_back(tile);
    }
}

void HeroPickView::CheckUnlockData() {
    int owned = 0;
    for (int hero = 0; hero < Count(fighterList); ++hero) {
        fighterList[hero]->ShowData(hero);
        // Moves owned heroes to the front in hero order: if 0, 2 and 5 are owned, they take places
        // 0, 1 and 2. Only the place on screen changes; fighterList stays indexed by hero, which
        // OnTile relies on.
        if (ConfigDataManager::Hero(hero).getUnlocked()) fighterList[hero]->object().SetSiblingIndex(owned++);
    }
}

bool HeroPickView::PreWalkIn() {
    UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    return true;
}

void HeroPickView::WalkedIn() {
    View::WalkedIn();
    const int last = DataManager::I().saveData.lastHeroChoose;
    // A saved hero outside the list falls back to hero 0. The call is virtual, so a derived screen
    // also updates its own pictures here.
    OnChooseFighter(InRange(last, fighterList) ? last : 0);
}

void HeroPickView::WalkedOut() {
    View::WalkedOut();
    AudioManager::I().StopMusic();
}

void HeroPickView::OnTile(int hero) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    ConfigDataManager::Hero(hero).getUnlocked() ? OnOwnedTile(hero) : OnLockedTile(*fighterList[hero]);
}

void HeroPickView::OnChooseFighter(int hero) {
    // Writes the save data's field as well, which is where the next WalkedIn looks for the hero to
    // restore.
    currentIndex = DataManager::I().saveData.lastHeroChoose = hero;
    for (const Ref<CharacterItem>& tile : fighterList) tile->SetChoosed(tile->fighterIndex == hero);
    P1Image->OnShow(hero);
    txtNameP1->SetText(ConfigDataManager::Hero(hero).ShownName());
}

void HeroPickView::OfferHeroesScreen(std::string message, std::string option) {
    ShowOption(std::move(message), std::move(option), {this, [] { SwitchBehindVeil(ViewIndex::ShopView); }});
}

void HeroPickView::SetDifficult(GameDifficult difficult) {
    currentDifficult = difficult;
    txtMode->SetKey(Format("Difficulty.{0}", EnumName(difficult)));
    // The difficulty's enum value is the index of its mark, so the marks must stand in enum order.
    ShowOnly(difficultMarks, static_cast<int>(difficult));
}

void HeroPickView::BeginFight() {
    PlayClick();
    if (GameManager::I().gameMode == GameMode::TRANING) return GameManager::I().OnPlay();
    DialogManager::Show(DialogIndex::BoosterDialog);
}

}  // namespace vq
