/*
 * Carries a match from choice to result: OnPlay prepares the enemy and its AI level, BeginFight
 * freezes what the fight is, and EndFight drops that snapshot. Between scenes, other methods set
 * the next view, and loading the main scene opens it. A run of fights grows a list of beaten
 * enemies, which narrows the next draw until ForgetRun clears it. The selected level and the
 * furthest level reached are separate values: the first sets the AI level, the second decides
 * whether a fight is rigged.
 */
#include "data/match/GameManager.h"

#include "data/Saturating.h"
#include "data/ScreenLink.h"
#include "data/match/CampaignSelection.h"
#include "data/match/LessonFlags.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "data/time/DateTimeHelper.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "shell/SceneIndex.h"

namespace vq {

namespace {

constexpr int kLevelsPerAiLevel = 5;
constexpr int kTutorialAiLevel = 3;
constexpr int kTopAiLevel = kAiLevels - 1;
constexpr std::array kTournamentAiLevels{5, 10, 20, kTopAiLevel};
constexpr int kSurvivalEnemies = 4;
constexpr int kDoubledGemPacks = 5;

constexpr int kRiggedLevel = 1;
constexpr int kLevelThatBeatsTheRig = 2;

}  // namespace

VQ_COMPONENT(GameManager);

void GameManager::Awake() {
    Shared<Scenes>().onLoaded.Subscribe(this, &GameManager::OnSceneLoaded);
}

void GameManager::Init(const Action& callback) {
    defaultViewIndex = ViewIndex::MenuView;
    callback();
}

void GameManager::OnSceneLoaded(int scene) {
    // Taking the parameters out leaves null, so a later load does not reuse them.
    if (scene == SceneIndex::MainScene) OpenFirstScreen(defaultViewIndex, std::exchange(viewParams, nullptr));
}

void GameManager::OnPlay() {
    if (gameMode == GameMode::ARCADE || gameMode == GameMode::SURVIVAL) DrawEnemy();
    if (gameMode == GameMode::VERSUS) ChooseAiLevel();
    SwitchToScreen(ViewIndex::PrepareFightView);
}

void GameManager::DrawEnemy() {
    std::vector<int> candidates;
    for (int id = 0; id < Count(ConfigDataManager::configFighterNPC().records); ++id) {
        // Leaves out the player's own id and the enemies already beaten in this run.
        if (id != player() && std::ranges::count(arcadeLastEnemy, id) == 0) candidates.push_back(id);
    }
    npc = candidates.at(Random().Range(0, Count(candidates)));
    ChooseAiLevel();
}

void GameManager::ChooseAiLevel() {
    const int level = CampaignSelection::TotalLevelSelected() / kLevelsPerAiLevel;
    // Level 3 of chapter 2 is 33 overall, so 6 on the normal track and 12 on the hard one. The
    // clamp turns the unselected -1/-1 into 0 and caps late hard levels at 29.
    enemyAILv = std::clamp(dif() != 0 ? 2 * level : level, 0, kTopAiLevel);
}

int GameManager::GetEnemyAILevel() const {
    // The order decides: the tutorial outranks the rigged level, which outranks the tournament
    // round.
    if (TutorialFlags::isTutorial()) return kTutorialAiLevel;
    if (IsHardLevel()) return kTopAiLevel;
    const int round = DataManager::I().tournamentData.roundCurrent;
    if (gameMode == GameMode::TOURNAMENT && InRange(round, kTournamentAiLevels)) return kTournamentAiLevels[round];
    LogDebug("enemyAILv____________{}", enemyAILv);
    return enemyAILv;
}

void GameManager::RandomMap() {
    map = Random().Range(0, Count(ConfigDataManager::configBattleMap().records));
}

void GameManager::NextEnemy() {
    // Recorded before the draw, or the enemy just fought could come again at once.
    arcadeLastEnemy.push_back(npc);
    DrawEnemy();
    RandomMap();
    defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ForgetRun() {
    currentHP = 0;
    arcadeLastEnemy.clear();
}

void GameManager::ResetNewMatch() {
    ResetVernusMatch();
    DrawEnemy();
    RandomMap();
}

void GameManager::ResetVernusMatch() {
    ForgetRun();
    defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ClearToMenu() {
    ClearToMenu(ViewIndex::SelectMapView, viewParams);
}

void GameManager::ClearToMenu(ViewIndex viewIndex, std::shared_ptr<ViewParams> params) {
    ForgetRun();
    totalBonus = 0;
    defaultViewIndex = viewIndex;
    viewParams = std::move(params);
}

bool GameManager::CheckEndSurvivalMode() const {
    // NextEnemy adds one entry per call, so this holds after four calls in a run.
    return Count(arcadeLastEnemy) == kSurvivalEnemies;
}

void GameManager::BeginFight() {
    fought = FightNow();
}

FoughtFight GameManager::FightNow() const {
    // Asks IsRiggedNow, since IsHardLevel would repeat the answer of a fight still held.
    return {dif(), CampaignSelection::MapSelected(), CampaignSelection::LevelSelected(), GetTotalLevel(),
            IsRiggedNow()};
}

void GameManager::EndFight() {
    fought.reset();
}

bool GameManager::IsHardLevel() const {
    const bool hard = fought ? fought->isRigged : IsRiggedNow();
    LogDebug("Level Hard: {}", hard ? "True" : "False");
    return hard;
}

bool GameManager::IsRiggedNow() const {
    const int hero = std::max(player(), 0);
    return GetTotalLevel() == kRiggedLevel && ConfigDataManager::Hero(hero).getLevel() < kLevelThatBeatsTheRig;
}

bool GameManager::isLevelBoss(int level) const {
    // Levels count from 0, so these are the 5th, 10th and 15th of a chapter; in a tournament each
    // level is a boss level.
    return level == 4 || level == 9 || isFinalBoss(level);
}

bool GameManager::isFinalBoss(int level) const {
    return level == kLevelsPerChapter - 1 || gameMode == GameMode::TOURNAMENT;
}

int GameManager::GetTotalLevel() const {
    const DataManager& data = DataManager::I();
    // Widened before the multiplication, so a huge chapter number stops at the end of the int
    // range instead of overflowing.
    return SaturatingAdd(data.LevelCurrent(), std::int64_t{data.MapCurrent()} * kLevelsPerChapter);
}

bool GameManager::isWeekend() const {
    return DateTimeHelper::GetTimeNow().Weekday() == DayOfWeek::Saturday;
}

bool GameManager::isHasX2Gem() const {
    for (int pack = 0; pack < kDoubledGemPacks; ++pack) {
        if (Prefs().GetInt(DoubledGemsKey(pack)) == 1) return true;
    }
    return false;
}

bool IsTeamBattle() {
    return GameManager::I().gameMode == GameMode::MODE_3VS3;
}

}  // namespace vq
