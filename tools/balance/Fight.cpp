/*
 * Plays one trial in a fresh game and measures how it went. Stage sets up the player, the level or
 * tournament round and the battle; then the game steps until the battle ends or the time limit is
 * reached. The player's side is driven either by the game's autoplay or by ClumsyPlayer, which
 * presses the same controls as a person would.
 */
#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/player/DataManager.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InputManager.h"
#include "platform/core/Random.h"
#include "tools/balance/Career.h"
#include "tools/balance/Trial.h"
#include "tools/playtest/Fingers.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

/// Walks up and mashes the attack button, but dithers for half of the time. It never blocks or charges, and uses a
/// skill only when the lesson insists.
struct ClumsyPlayer {
    // A multiple of kStepsPerTap, because looks happen only on steps that are also taps: here on
    // every third one.
    static constexpr int kStepsPerLook = 45;
    static constexpr int kStepsPerTap = 15;
    static constexpr float kSeemsNear = 80;

    RandomSource random;
    bool isMashing = false;

    void Step(const InGameManager& battle) {
        if (!battle.isFighting || battle.isEndBattle || Time().step % kStepsPerTap != 0) return;
        if (UltraLessonFlags::isTutorial()) fingers::Press(button::kUltra);
        if (Time().step % kStepsPerLook == 0) Look(battle.NPC().Position().x - battle.Player().Position().x);
        if (isMashing) fingers::Press(button::kAttack);
    }

    void Look(float gap) {
        // When it acts, a gap of 50 makes it mash and stand, and a gap of -200 makes it walk left.
        // Otherwise the stick goes back to 0, which also ends an earlier walk.
        const bool acts = random.Value() < 0.5f;
        isMashing = acts && std::abs(gap) < kSeemsNear;
        fingers::Stick({acts && !isMashing ? std::copysign(1.0f, gap) : 0, 0});
    }
};

void EnterRound(int round, int seed) {
    constexpr int kEnemies = TournamentData::kLastEnemy - TournamentData::kFirstEnemy + 1;
    DataManager& data = DataManager::I();
    for (int won = 0; won < round; ++won) data.OnWinTournament();
    // Consecutive seeds go through all the enemies in turn, so a batch of seeds meets them evenly.
    data.tournamentData.rounds.at(round).nodes.at(1).CharId = TournamentData::kFirstEnemy + seed % kEnemies;
}

// The squad needs the running game, and the battle command comes after the squad, track and level
// are chosen.
void Stage(Playtest& game, const Trial& trial, int seed) {
    StartUnsaved(game, seed);
    trial.squad.Install();
    GameManager::I().SetDif(trial.track);
    DataManager::I().SetMapCurrent(trial.progress / kLevelsPerChapter);
    DataManager::I().SetLevelCurrent(trial.progress % kLevelsPerChapter);
    // A negative round means that the trial is no tournament fight.
    if (trial.round >= 0) EnterRound(trial.round, seed);
    game.Run(trial.battle);
    if (trial.hands == Hands::Bot) game.Run("autoplay on");
}

float ShareLost(const BaseCharacter& fighter) {
    // Health below 0 counts as 0, so the share never exceeds 1: 50 left of 200 gives 0.75.
    return 1 - float(std::max(0, fighter.HP())) / float(fighter.MaxHP());
}

}  // namespace

Outcome Fight(const Trial& trial, int seed) {
    Playtest game;
    Stage(game, trial, seed);
    const InGameManager& battle = InGameManager::I();
    // The inverted seed keeps these draws apart from the game, which is seeded with the plain one.
    ClumsyPlayer clumsy{RandomSource(~seed)};
    const auto isOver = [&] {
        // The condition also moves the clumsy player, so it has to be asked as the game steps.
        if (trial.hands == Hands::Clumsy) clumsy.Step(battle);
        return battle.isEndBattle;
    };
    const bool hasEnded = game.StepUntil(isOver, Trial::kLongestFight);
    // Running out of time is no win, and neither is a double knockout.
    const bool isWon = hasEnded && battle.NPC().HP() <= 0 && battle.Player().HP() > 0;
    return {isWon, battle.fightTime, ShareLost(battle.NPC()), ShareLost(battle.Player())};
}

}  // namespace vq
