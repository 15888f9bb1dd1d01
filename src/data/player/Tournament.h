#pragma once

#include <vector>

namespace vq {

enum class ETounamentRound { Round_1_16, Round_1_8, Round_1_4, Round_Final, Completed, Lose };

/// One place in a round. Nodes 2k and 2k + 1 meet; node 0 is the player's and node 1 the opponent's.
struct TournamentNodeData {
    int CharId = -1;  ///< A row of the enemy table, or -1 while the place is empty.
    bool isWin = false;
    bool isUser = false;

    bool operator==(const TournamentNodeData&) const = default;
};

struct TournamentRoundData {
    bool unlock = false;  ///< The round has been reached.
    std::vector<TournamentNodeData> nodes;

    bool operator==(const TournamentRoundData&) const = default;
};

/// The knock-out bracket: four rounds of 16, 8, 4 and 2 places.
struct TournamentData {
    static constexpr int kRounds = 4;
    static constexpr int kFighters = 16;
    static constexpr int kFirstEnemy = 21;
    static constexpr int kLastEnemy = 72;

    bool playerWin = false;  ///< The champion's prize has been paid.
    int roundCurrent = 0;
    std::vector<TournamentRoundData> rounds = EmptyRounds();

    static std::vector<TournamentRoundData> EmptyRounds();

    ETounamentRound ERoundCurrent() const { return static_cast<ETounamentRound>(roundCurrent); }
    bool IsOver() const { return roundCurrent >= kRounds; }
    /// Whether a stored bracket can be shown and played on.
    bool IsSound() const;

    bool operator==(const TournamentData&) const = default;
};

/// The part of `DataManager` that keeps the bracket and applies its rules.
class Tournament {
public:
    TournamentData tournamentData;

    /// Reads the stored bracket, or draws one when there is none.
    void LoadTournamentData();
    /// Draws a new bracket, without storing it.
    void ResetTournamentData();
    void SaveTournamentData();
    void OnClearTour();

    /// Settles the current round and stores the bracket.
    void OnWinTournament();
    /// Plays out this round and all later ones without the player, and stores the bracket.
    void OnLoseTournament();
    /// Stores the bracket as a loss drawn earlier left it (`LostBracket`).
    void OnLoseTournament(const TournamentData& lost);
    /// The bracket as the player's loss in this round would leave it, with the later rounds drawn.
    TournamentData LostBracket() const;
};

}  // namespace vq
