/*
 * Lets the player fill three hero slots from a grid of tiles, then starts or replays a 3v3 fight
 * for one ticket. The squad lives in GameManager, not in the dialog: each change reads it with
 * Squad::Stored, alters the copy and stores it back. A tap on a tile and a tap on a slot's button
 * both end in ChangeSquad, which refreshes the slots, the tile marks and the play button. OnNext
 * checks the squad before it takes the ticket, and WalkOut refills an empty first slot.
 */
#include "match/prefight/BoosterDialog3vs3.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "match/prefight/SelectHeroItem.h"
#include "menus/widgets/HeroUIManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shell/views/ViewManager.h"

namespace vq {

VQ_COMPONENT(BoosterDialog3vs3);

void BoosterDialog3vs3::describe(Schema<BoosterDialog3vs3>& schema) {
    schema.Base<PreFightDialog>();
    VQ_FIELDS(btnPlay, sprPlayNormal, sprPlayGray, heroUIManagers, btnChangeHeros, objEmptySlots, selectHeroItems,
              txtTickets);
    VQ_HANDLERS(OnBtnChange);
}

bool BoosterDialog3vs3::Accepts(const DialogParams& params) const {
    return dynamic_cast<const BoosterDialog3vs3Params*>(&params) != nullptr;
}

// The grid is filled before CheckPlay runs, because CheckPlay compares each tile's fighterIndex
// with the squad.
void BoosterDialog3vs3::WalkIn() {
    PreFightDialog::WalkIn();
    txtLevel->SetText(RoundTitle());
    txtTickets->SetText(Format("{0}/{1}", DataManager::I().BossModeTicket(), GameConfig::MAX_BOSSMODE_TICKET));
    FillGrid();
    const Squad squad = Squad::Stored();
    for (int slot = 0; slot < Squad::kSize; ++slot) ShowSlot(slot, squad.heroes[slot]);
    CheckPlay();
}

void BoosterDialog3vs3::WalkOut() {
    PreFightDialog::WalkOut();
    // The first slot is also the selected hero of every other screen, so it cannot stay empty.
    Squad squad = Squad::Stored();
    if (squad.heroes[0] != Squad::kEmpty) return;
    const int leader = GameManager::I().cachePlayerStory();
    // If the leader already sits in another slot, that slot is cleared first so that no hero
    // appears twice. With leader 4, {-1, 7, 4} becomes {-1, 7, -1} and then {4, 7, -1}.
    std::ranges::replace(squad.heroes, leader, Squad::kEmpty);
    squad.heroes[0] = leader;
    squad.Store();
}

void BoosterDialog3vs3::FillGrid() {
    const std::vector<int> heroes = Squad::Candidates();
    for (int i = 0; i < Count(selectHeroItems); ++i) {
        // Hidden first, so a tile beyond the last candidate stays off. OnShow turns a tile on
        // again only for an unlocked hero.
        SetActive(selectHeroItems[i], false);
        if (!InRange(i, heroes)) continue;
        selectHeroItems[i]->fighterIndex = heroes[i];
        selectHeroItems[i]->OnShow({this, &BoosterDialog3vs3::OnClickHeroCard});
    }
}

void BoosterDialog3vs3::ShowSlot(int slot, int hero) {
    const bool isFilled = hero != Squad::kEmpty;
    btnChangeHeros.at(slot)->interactable = isFilled;
    SetActive(objEmptySlots.at(slot), !isFilled);
    SetActive(heroUIManagers.at(slot), false);
    if (isFilled) heroUIManagers[slot]->OnShow(hero, true);
}

void BoosterDialog3vs3::CheckPlay() {
    const Squad squad = Squad::Stored();
    for (const Ref<SelectHeroItem>& tile : selectHeroItems) {
        squad.Has(tile->fighterIndex) ? tile->OnSelectedCard() : tile->UnSelectedCard();
    }
    // Only the sprite changes here, so a click on the gray button still reaches OnNext, where
    // CanFight tells the player what is missing.
    btnPlay->image->sprite = squad.IsComplete() ? sprPlayNormal : sprPlayGray;
}

void BoosterDialog3vs3::ChangeSquad(const Squad& changed) {
    // Read before Store overwrites it, so that only the slots that differ are redrawn. CheckPlay
    // has to come after Store, since it reads the stored squad.
    const Squad before = Squad::Stored();
    changed.Store();
    for (int slot = 0; slot < Squad::kSize; ++slot) {
        if (changed.heroes[slot] != before.heroes[slot]) ShowSlot(slot, changed.heroes[slot]);
    }
    CheckPlay();
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
}

// The id is the slot, 0 to 2; at() throws for anything else.
void BoosterDialog3vs3::OnBtnChange(int id) {
    Squad squad = Squad::Stored();
    squad.heroes.at(id) = Squad::kEmpty;
    ChangeSquad(squad);
}

// With a full squad, a tap on a hero outside it changes nothing, though the sound still plays.
void BoosterDialog3vs3::OnClickHeroCard(SelectHeroItem& tile) {
    Squad squad = Squad::Stored();
    squad.Toggle(tile.fighterIndex);
    ChangeSquad(squad);
}

bool BoosterDialog3vs3::CanFight() {
    const auto& heroes = ConfigDataManager::configHeroData().records;
    // With fewer than three unlocked heroes no choice could complete the squad, so the player is
    // offered the way to the heroes screen instead of the message about an incomplete squad.
    if (std::ranges::count_if(heroes, &HeroDataRecord::getUnlocked) < Squad::kSize) {
        const Action toHeroes{this, [this] {
                                  DialogManager::Hide(this);
                                  ViewManager::SwitchView(ViewIndex::ShopView);
                              }};
        ShowOption(Localize("PreFight.UnlockThree"), ToUpper(Localize("Heroes.Go")),
                   {this, [toHeroes] { BehindVeil(toHeroes); }});
        return false;
    }
    if (Squad::Stored().IsComplete()) return true;
    ShowMessage(Localize("PreFight.SquadIncomplete"));
    return false;
}

void BoosterDialog3vs3::OnNext() {
    PlayClick();
    // The order matters: TakeTicket spends the ticket at once, so it may run only after the squad
    // has passed.
    if (!CanFight() || !TakeTicket()) return;
    DialogManager::Hide(this);
    GameManager& match = GameManager::I();
    // The static cast holds because Setup keeps only parameters that Accepts has let through. Null
    // means that no result popup asked for this fight.
    const auto* replay = static_cast<const BoosterDialog3vs3Params*>(_params.get());
    if (!replay) return match.OnPlay();
    AdsManager::I().ShowIS();
    if (replay->eType != BoosterDialogParams::EType::REPLAY) return;
    match.npc = replay->npc;
    match.npc2 = replay->npc2;
    match.npc3 = replay->npc3;
    match.ResetVernusMatch();
    LeaveBattle();
}

}  // namespace vq
