/*
 * Shows the fighters of the coming battle and then hands over to the loading of it. Setup clears
 * every place, WalkedIn starts the timed sequence, and the sequence fills the places and enters
 * the battle without any input. The heroes come from the stored squad and the opponents from
 * GameManager, so both have to be set before the view opens.
 */
#include "match/prefight/PrepareFightView.h"

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "match/prefight/Squad.h"
#include "platform/scene/Schema.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/text/Text.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/veils/GlobalGUI.h"
#include "shell/views/UI2DManager.h"
#include "shell/views/ViewManager.h"
#include "skills/interface/FxHero.h"

namespace vq {

namespace {

constexpr float kEntranceSeconds = 0.2f;
constexpr float kStareSeconds = 3;

}  // namespace

VQ_COMPONENT(PrepareFightView);

void PrepareFightView::CharUI::describe(Schema<CharUI>& schema) {
    VQ_FIELDS(objChar, spineChar, fxHero, txtName, imgRank);
}

// The place is switched on first because Setup has switched it off. The skin is set before
// Initialize, and the looping idle animation starts after it.
void PrepareFightView::CharUI::Show(const std::string& name, const std::string& skin, ERank grade) const {
    objChar->SetActive(true);
    spineChar->skin = skin;
    spineChar->Initialize();
    spineChar->SetAnimation(0, "idle_1_1", true);
    fxHero->OnShow(grade);
    txtName->SetText(name);
    imgRank->sprite = GameManager::spriteRanks(grade);
}

void PrepareFightView::CharUI::ShowHero(int id) const {
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    Show(hero.ShownName(), hero.getSkin(), hero.getRank());
}

void PrepareFightView::CharUI::ShowEnemy(int id) const {
    const ConfigFighterRecord& enemy = ConfigDataManager::Enemy(id);
    Show(enemy.ShownName(), enemy.skin_name, enemy.rank);
}

void PrepareFightView::describe(Schema<PrepareFightView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(p1UIs, p2UIs, formation);
}

void PrepareFightView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    // A duel fills only the first place on each side, so without this the other places could still
    // show an earlier team.
    for (const CharUI& slot : p1UIs) slot.objChar->SetActive(false);
    for (const CharUI& slot : p2UIs) slot.objChar->SetActive(false);
}

bool PrepareFightView::PreWalkIn() {
    UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    return View::PreWalkIn();
}

void PrepareFightView::WalkedIn() {
    View::WalkedIn();
    AudioManager::I().PlayMusic(MusicIndex::PREPARE);
    StartSequence(Effect());
}

void PrepareFightView::WalkedOut() {
    View::WalkedOut();
    AudioManager::I().StopMusic();
}

// Runs as a coroutine that is suspended during the waits: the fighters appear after 0.2 seconds,
// and the battle is entered 3 seconds later.
Sequence PrepareFightView::Effect() {
    UI2DManager::I().PlayVS(GameManager::I().isLevelBoss(CampaignSelection::LevelSelected()));
    co_await Seconds(kEntranceSeconds);
    ShowFighters();
    co_await Seconds(kStareSeconds);
    EnterBattle();
}

void PrepareFightView::ShowFighters() const {
    const GameManager& match = GameManager::I();
    const std::array heroes = Squad::Stored().heroes;
    const std::array enemies{match.npc, match.npc2, match.npc3};
    const bool hasTeams = match.gameMode == GameMode::MODE_3VS3;
    formation->Play(hasTeams ? "Teams" : "Duel");
    // A duel runs the loop once, for the leaders; a team fight runs it three times. An empty hero
    // slot leaves its place hidden, while the opponent facing it is still shown.
    for (int i = 0; i < (hasTeams ? Squad::kSize : 1); ++i) {
        if (heroes[i] != Squad::kEmpty) p1UIs.at(i).ShowHero(heroes[i]);
        p2UIs.at(i).ShowEnemy(enemies[i]);
    }
}

void PrepareFightView::EnterBattle() {
    // The switch to EmptyView is passed on as a callback, so loadBattle decides when this view
    // gives way.
    GlobalGUI::I().loadBattle->EnterBattle({this, [] { ViewManager::SwitchView(ViewIndex::EmptyView); }});
}

}  // namespace vq
