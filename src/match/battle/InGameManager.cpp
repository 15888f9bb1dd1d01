/*
 * Builds one battle and carries it to a single end. Awake opens the fight in GameManager before a
 * fighter exists; Start creates the stage first, because its marks place both fighters, then pairs
 * them and launches the start sequence. From then on isFighting and pause decide whether the clock
 * runs. BattleEnd latches the first result, while OnDisable and OnDestroy put back the team order,
 * stop the music and close the fight, also when no result was reached.
 */
#include "match/battle/InGameManager.h"

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/player/DataManager.h"
#include "data/player/PendingResult.h"
#include "data/tables/ConfigDataManager.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "match/battle/BattleRules.h"
#include "match/hud/InGameGUI.h"
#include "match/stage/MapInfo.h"
#include "menus/arena/ArenaParams.h"
#include "platform/core/Random.h"
#include "platform/pool/SpawnPool.h"
#include "platform/scene/Schema.h"
#include "shell/SROptions.h"
#include "shell/SceneIndex.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/services/FirebaseAnalyticsManager.h"
#include "shell/veils/GlobalGUI.h"
#include "shell/views/ViewManager.h"
#include "skills/camera/CameraFxHandle.h"
#include "skills/interface/FxSkill.h"

namespace vq {
namespace {

// The team is taken by value, so cutting it leaves the caller's list alone. Callers may pass all
// three slots in any mode: outside a team battle {7, 2, 5} becomes {7}.
template <class Control>
Control& CreateFighter(const Prefab& prefab, std::vector<int> team, bool isHero, const Object& mark) {
    if (!IsTeamBattle()) team.resize(1);
    auto& fighter = Instantiate(prefab).Get<Control>();
    fighter.InitFighter(team, isHero);
    fighter.object().SetPosition(mark.Position());
    return fighter;
}

}  // namespace

VQ_COMPONENT(InGameManager);

void InGameManager::describe(Schema<InGameManager>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(fxSkill);
}

// Dereferences without a check, so it may be asked only once InitBattle has created the fighters.
// The kill options set up in Awake keep to this by testing isFighting first, which turns true
// after both exist.
PlayerControl& InGameManager::Player() const {
    return *playerP1;
}

NpcControl& InGameManager::NPC() const {
    return *npcP2;
}

void InGameManager::Awake() {
    // Before the fighters take their stats from it.
    GameManager::I().BeginFight();
    ViewManager::I().OnResetPopup();
    Object::Create("InGameEffectPool").Add<SpawnPool>();
    isMute = !DataManager::I().isSoundOn();
    OnHightLightSkill(true, false);
    Shared<SROptions::Battle>().killPlayer = {this, [this] {
                                                  if (isFighting) Player().Kill();
                                              }};
    Shared<SROptions::Battle>().killEnemy = {this, [this] {
                                                 if (isFighting) NPC().Kill();
                                             }};
}

void InGameManager::Start() {
    // The fighters have to exist before the sequence starts, since it drives both of them.
    InitBattle();
    StartSequence(StartFight());
    HoldFightUnderWay();
    // A tournament battle logs no level event, but its pending forfeit has already been stored
    // above.
    if (GameManager::I().gameMode == GameMode::TOURNAMENT) return;
    FirebaseAnalyticsManager::I().LogEvent(fmt::format("Play_Level_{}", CampaignSelection::TotalLevelSelected()));
}

void InGameManager::Update() {
    // Neither the start sequence nor a pause adds to the clock. A revive does not reset it, so the
    // time before the fall still counts.
    if (isFighting && !pause) fightTime += Time().delta;
}

void InGameManager::OnDisable() {
    // Needed for a battle that is left without a result, as from the pause menu, which sets
    // isEndBattle itself and never calls BattleEnd. After a BattleEnd this finds startTeam empty
    // and does nothing.
    RestoreTeam();
    AudioManager::I().StopMusic();
}

void InGameManager::OnDestroy() {
    // At a quit the match context may have gone first.
    if (GameManager* game = GameManager::Find()) game->EndFight();
}

// The order matters: the fighters read their marks from currentMap, and the pairing and the camera
// need both fighters.
void InGameManager::InitBattle() {
    RememberTeams();
    CreateStage();
    CreatePlayer();
    CreateNPC();
    PairFighters();
    CameraFxHandle::I().SetP(playerP1->object(), npcP2->object());
}

// Outside a team battle startTeam stays empty, which later turns RestoreTeam into a no-op, and the
// npc copies stay 0.
void InGameManager::RememberTeams() {
    GameManager& game = GameManager::I();
    if (!IsTeamBattle()) return game.SetCachePlayerStory(game.player());
    startTeam = {game.player(), game.player2(), game.player3()};
    npc = game.npc;
    npc2 = game.npc2;
    npc3 = game.npc3;
    game.SetCachePlayer3vs3(game.player());
}

// Only once, since a result popup may already have picked the squad of the next battle.
void InGameManager::RestoreTeam() {
    if (!startTeam) return;
    const auto [first, second, third] = *std::exchange(startTeam, std::nullopt);
    GameManager::I().SetPlayer(first);
    GameManager::I().SetPlayer2(second);
    GameManager::I().SetPlayer3(third);
}

void InGameManager::CreateStage() {
    const auto& stages = ConfigDataManager::configBattleMap().records;
    // The draw is made even when it goes unused. A selected map of 1 gives stage 1 and a negative
    // one gives stage 0, while 4 outside the tutorial gives the drawn stage.
    const int drawn = Random().Range(0, Count(stages));
    const int index = StageFor(CampaignSelection::MapSelected(), TutorialFlags::isTutorial(), drawn);
    currentMap = Instantiate({"Map/" + stages.at(index).prefab}).Get<MapInfo>();
}

void InGameManager::CreatePlayer() {
    const GameManager& game = GameManager::I();
    playerP1 = CreateFighter<PlayerControl>({"Characters/PLAYER"}, {game.player(), game.player2(), game.player3()},
                                            true, *currentMap->p1SpawmPoint);
}

// Also used for the next enemy of a survival run, so it takes the ids from GameManager and not
// from the copies made at the start. It overwrites npcP2 without removing the old fighter; the
// caller has to hold on to that one.
void InGameManager::CreateNPC() {
    const GameManager& game = GameManager::I();
    npcP2 = CreateFighter<NpcControl>({"Characters/AI"}, {game.npc, game.npc2, game.npc3}, false,
                                      *currentMap->p2SpawmPoint);
    npcP2->LockUltraSkill = false;
}

// Each side refers to the other, so this must run again whenever npcP2 is replaced.
void InGameManager::PairFighters() {
    playerP1->_oppenent = npcP2;
    npcP2->_oppenent = playerP1;
}

void InGameManager::BattleEnd(bool isWin) {
    // The first call sets the latch and later ones return before any effect plays. Reborn clears
    // it, so that the revived fight can end in its turn.
    if (std::exchange(isEndBattle, true)) return;
    if (isWin) {
        InGameGUI::I().ExcuteWinFX();
    } else {
        InGameGUI::I().ExcuteLoseFX();
    }
    RestoreTeam();
}

void InGameManager::ChangeScene() {
    LoadMainScene();
}

void InGameManager::LeaveForBracket() {
    GameManager::I().ClearToMenu(ViewIndex::TournamentView, std::make_shared<TournamentViewParams>());
    ChangeScene();
}

void InGameManager::HoldFightUnderWay() {
    const GameManager& game = GameManager::I();
    const bool isForfeit = game.gameMode == GameMode::TOURNAMENT;
    StorePendingResult(
        PendingResult::Of(isForfeit ? PendingOutcome::Forfeit : PendingOutcome::None, game.gameMode, game.dif()));
}

// isFighting is left as it is, so a pause during the start sequence does not let the fighters act
// early on resume.
void InGameManager::OnPause() {
    pause = true;
    playerP1->OnPause();
    npcP2->OnPause();
}

void InGameManager::OnResume() {
    pause = false;
    playerP1->OnResume();
    npcP2->OnResume();
}

// isPlayer matters only when showing. A request to show without an fxSkill ends in the same branch
// as a request to hide.
void InGameManager::OnHightLightSkill(bool isPlayer, bool isShow) {
    if (isShow && fxSkill) return fxSkill->OnShow(isPlayer);
    SetActive(fxSkill, false);
}

bool InGameManager::isHightLightSkill() const {
    return fxSkill && fxSkill->object().IsActive();
}

}  // namespace vq
