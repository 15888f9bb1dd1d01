// Looking at a fight, staging one without the menus, and having it played.
#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/Campaign.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "fighters/ai/AIControl.h"
#include "match/battle/InGameManager.h"
#include "match/prefight/Squad.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/veils/GlobalGUI.h"
#include "shell/views/ViewManager.h"
#include "tools/playtest/PlayJson.h"
#include "tools/playtest/Registry.h"
#include "tools/playtest/bot/Bot.h"

namespace vq {
namespace {

// The state goes out as the number of its enum value, so reordering StateID changes what a script
// reads.
PlayJson Describe(const BaseCharacter& fighter) {
    return {{"id", fighter.currentCharInfo().charId},
            {"hp", fighter.HP()},
            {"maxHp", fighter.MaxHP()},
            {"ki", fighter.KI()},
            {"maxKi", fighter.MaxKI()},
            {"state", static_cast<int>(fighter.stateID())},
            {"x", fighter.Position().x},
            {"y", fighter.Position().y}};
}

/// A number that the player would see counted from 1, as an index.
int TakeIndex(Arguments& arguments, int count) {
    const int number = ToInt(arguments.Number());
    // With a count of 5, the number 5 becomes index 4, while 0 and 6 are turned down.
    if (number < 1 || number > count) arguments.Reject(fmt::format("{} is not from 1 to {}", number, count));
    return number - 1;
}

// Leaves the selection as the menus would before a fight. The enemy list is replaced by the
// chapter's whole list in every mode, while `enemy` is the one met first; a tournament passes
// chapter and level 0 and brings its own enemy.
void Select(GameMode mode, int chapter, int level, int enemy) {
    CampaignSelection::MapSelected() = chapter;
    CampaignSelection::LevelSelected() = level;
    const auto& enemies = Chapters()[chapter].enemyIds;
    CampaignSelection::ListEnemyId().assign(enemies.begin(), enemies.end());
    GameManager::I().gameMode = mode;
    GameManager::I().npc = enemy;
}

/// Fills the squad's empty slots, with heroes that the player does not own if need be.
void CompleteSquad() {
    Squad squad = Squad::Stored();
    for (const int hero : Squad::Candidates()) {
        // Has comes first because a toggle would take out a hero who is already in.
        if (!squad.Has(hero)) squad.Toggle(hero);
    }
    squad.Store();
}

void SelectBattle(Arguments& arguments) {
    if (arguments.Take("tournament")) {
        const TournamentData& bracket = DataManager::I().tournamentData;
        // The opponent is the second node of the current round. Both lookups throw when the
        // bracket has no such entry.
        return Select(GameMode::TOURNAMENT, 0, 0, bracket.rounds.at(bracket.roundCurrent).nodes.at(1).CharId);
    }
    // Taken before the chapter, since the word comes first in the command. `battle 2 3` then means
    // chapter index 1 and level index 2, and `battle 3v3 2` the boss team of chapter index 1.
    const bool isTeamBattle = arguments.Take("3v3");
    const int chapter = TakeIndex(arguments, Count(Chapters()));
    if (!isTeamBattle) {
        const int level = TakeIndex(arguments, kLevelsPerChapter);
        return Select(GameMode::VERSUS, chapter, level, Chapters()[chapter].enemyIds[level]);
    }
    // A team battle counts as the chapter's last level. The first boss goes in through Select and
    // the other two are set beside it, and the player's squad is filled up to match.
    const auto [first, second, third] = Chapters()[chapter].bossTeam;
    Select(GameMode::MODE_3VS3, chapter, kLevelsPerChapter - 1, first);
    GameManager::I().npc2 = second;
    GameManager::I().npc3 = third;
    CompleteSquad();
}

/// The current enemy's decisions, once it has them.
AIControl* EnemyMind() {
    // Null while there is no battle, no enemy in it, or no decisions for that enemy yet. Callers
    // ask afresh each time, because the current enemy can change.
    const InGameManager* battle = InGameManager::Find();
    if (!battle || !battle->npcP2 || !battle->NPC().aiControl) return nullptr;
    return &*battle->NPC().aiControl;
}

void HoldEnemyStill() {
    AIControl* mind = EnemyMind();
    // Runs before each step, so an enemy that appears later is caught too, and one already held is
    // left alone.
    if (mind && !mind->IsHeldStill()) mind->HoldStill(true);
}

}  // namespace

PLAYTEST_FIELD(fight) {
    const InGameManager* battle = InGameManager::Find();
    // Null until both fighters exist. The battle command waits for exactly this to change.
    if (!battle || !battle->playerP1 || !battle->npcP2) return nullptr;
    return {{"running", battle->isFighting && !battle->isEndBattle},
            {"ended", battle->isEndBattle},
            {"time", battle->fightTime},
            {"player", Describe(battle->Player())},
            {"enemy", Describe(battle->NPC())}};
}

PLAYTEST_COMMAND(battle, "battle CHAPTER LEVEL | battle 3v3 CHAPTER | battle tournament") {
    if (!game.Started()) game.Start();
    game.Step();
    SelectBattle(arguments);
    GameManager::I().ChooseAiLevel();
    // Remembered before the new battle is entered. Without it, a command given during a fight
    // would see the old fight's state and return at once; the wait below ends only when the old
    // battle is gone and a new one has both fighters.
    const Ref<InGameManager> before = InGameManager::Find();
    // A menu's dialog (the daily gift, an offer) would otherwise stay over the fight.
    for (int left = 10; left > 0 && DialogManager::ShownDialog(); --left) {
        // Each hiding gets a step to take effect before the next look. Ten tries bound the loop,
        // so a dialog that keeps coming back cannot hang the command.
        DialogManager::Hide();
        game.Step();
    }
    ViewManager::BackEmptyWithView(ViewIndex::EmptyView);
    GlobalGUI::I().loadBattle->EnterBattle({});
    if (!game.StepUntil([&] { return !before && !game.State("/fight").is_null(); })) FailCommand("no battle began");
}

PLAYTEST_COMMAND(autoplay, "autoplay on|off") {
    // Both branches use this one callback, so that `off` removes what `on` added. The bot is
    // shared, and keeps its plan from step to step.
    const auto play = [&game] { Shared<Bot>().Step(game.options.seed); };
    if (arguments.Take("on")) return game.beforeStep.Subscribe(&game, play);
    if (!arguments.Take("off")) arguments.Reject("on or off?");
    game.beforeStep.Unsubscribe(&game, play);
    // Without this, a finger held down by the last plan would stay down after the bot has stopped.
    if (game.Started()) Shared<Bot>().LetGo();
}

// Every enemy from now on, those of later fights too, until `enemy free`.
PLAYTEST_COMMAND(enemy, "enemy still|free") {
    const bool still = arguments.Take("still");
    if (!still && !arguments.Take("free")) arguments.Reject("still or free?");
    if (still) {
        game.beforeStep.Subscribe(&game, &HoldEnemyStill);
    } else {
        game.beforeStep.Unsubscribe(&game, &HoldEnemyStill);
    }
    // Acts at once on the enemy of the moment. For `free` it is essential: dropping the callback
    // only stops new holding, and this releases the enemy already held.
    if (AIControl* mind = game.Started() ? EnemyMind() : nullptr) mind->HoldStill(still);
}

}  // namespace vq
