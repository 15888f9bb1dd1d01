/*
 * Draws the knock-out bracket, advances it round by round and stores it. Wins and losses both go
 * through SettleRound, which decides the current round's pairs and moves the winners on. A win
 * settles one round, while a loss settles all that remain on a copy, which then replaces the
 * bracket. Once the bracket is over, further results are ignored.
 */
#include "data/player/Tournament.h"

#include <algorithm>
#include <numeric>

#include "data/player/StoredRecord.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/core/Random.h"

namespace vq {

namespace {

constexpr const char* kKey = "tournament.data";

// Leaves exactly one winner in each pair. The first pair follows playerWins, and the others are
// decided at random.
void DecidePairs(TournamentRoundData& round, bool playerWins) {
    for (int i = 0; i < Count(round.nodes); i += 2) {
        const bool firstWins = i == 0 ? playerWins : Random().Value() > 0.5f;
        round.nodes[i].isWin = firstWins;
        round.nodes[i + 1].isWin = !firstWins;
    }
}

// Each pair feeds one place of the next round: the winner of nodes 6 and 7 goes to node 3. Only
// the fighter's id moves, so the next round's isUser marks stay.
void MoveWinnersOn(const TournamentRoundData& round, TournamentRoundData& next) {
    next.unlock = true;
    for (int i = 0; i < Count(round.nodes); ++i) {
        if (round.nodes[i].isWin) next.nodes[i / 2].CharId = round.nodes[i].CharId;
    }
}

// The index advances before the winners move, so it already names the next round. After the final
// it is 4, which equals Completed, and there is no round to fill. The bracket must not be over on
// entry.
void SettleRound(TournamentData& bracket, bool playerWins) {
    TournamentRoundData& round = bracket.rounds[bracket.roundCurrent++];
    DecidePairs(round, playerWins);
    if (!bracket.IsOver()) MoveWinnersOn(round, bracket.rounds[bracket.roundCurrent]);
}

}  // namespace

std::vector<TournamentRoundData> TournamentData::EmptyRounds() {
    std::vector<TournamentRoundData> rounds(kRounds);
    for (int i = 0; i < kRounds; ++i) {
        rounds[i].nodes.resize(kFighters >> i);
        rounds[i].nodes[0].isUser = true;
    }
    return rounds;
}

// The number of rounds is checked first, since the loop indexes them. With roundCurrent 1, rounds
// 0 and 1 must be unlocked and filled with rows of the enemy table, and rounds 2 and 3 locked with
// ids of -1.
bool TournamentData::IsSound() const {
    if (Count(rounds) != kRounds || roundCurrent < 0 || roundCurrent > int(ETounamentRound::Lose)) return false;
    for (int i = 0; i < kRounds; ++i) {
        const bool reached = i <= roundCurrent;
        const auto fits = [&](const TournamentNodeData& node) {
            return reached ? InRange(node.CharId, ConfigDataManager::configFighterNPC().records) : node.CharId == -1;
        };
        if (rounds[i].unlock != reached || Count(rounds[i].nodes) != kFighters >> i) return false;
        if (!std::ranges::all_of(rounds[i].nodes, fits)) return false;
    }
    return true;
}

void Tournament::LoadTournamentData() {
    if (auto stored = ReadRecord<TournamentData>(kKey)) {
        tournamentData = std::move(*stored);
    } else {
        ResetTournamentData();
    }
}

void Tournament::ResetTournamentData() {
    std::vector<int> candidates(TournamentData::kLastEnemy - TournamentData::kFirstEnemy + 1);
    std::iota(candidates.begin(), candidates.end(), TournamentData::kFirstEnemy);

    tournamentData = {};
    tournamentData.rounds[0].unlock = true;
    for (TournamentNodeData& node : tournamentData.rounds[0].nodes) {
        const auto drawn = candidates.begin() + Random().Range(0, Count(candidates));
        node.CharId = *drawn;
        // A drawn enemy leaves the pool of 52, so none fills two of the 16 places.
        candidates.erase(drawn);
    }
}

void Tournament::SaveTournamentData() {
    WriteRecord(kKey, tournamentData);
}

void Tournament::OnClearTour() {
    ClearRecord(kKey);
}

void Tournament::OnWinTournament() {
    if (tournamentData.IsOver()) return;
    SettleRound(tournamentData, true);
    SaveTournamentData();
}

void Tournament::OnLoseTournament() {
    OnLoseTournament(LostBracket());
}

void Tournament::OnLoseTournament(const TournamentData& lost) {
    if (tournamentData.IsOver()) return;
    tournamentData = lost;
    SaveTournamentData();
}

TournamentData Tournament::LostBracket() const {
    TournamentData lost = tournamentData;
    if (lost.IsOver()) return lost;
    const int lostIn = lost.roundCurrent;
    while (!lost.IsOver()) {
        // The player's mark stays only in the round that was lost; in later rounds node 0 belongs
        // to another fighter.
        lost.rounds[lost.roundCurrent].nodes[0].isUser = lost.roundCurrent == lostIn;
        SettleRound(lost, false);
    }
    // The loop ends with the index at Completed, so it must be changed to Lose to tell a lost run
    // from a won one.
    lost.roundCurrent = int(ETounamentRound::Lose);
    return lost;
}

}  // namespace vq
