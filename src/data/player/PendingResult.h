#pragma once

#include <vector>

#include "data/Enums.h"
#include "data/player/Tournament.h"

namespace vq {

inline constexpr const char* kPendingResultKey = "fight.pending";

/// How a fight that has not ended counts if the game stops before it does.
enum class PendingOutcome { None, Forfeit, Loss };

/// The result that a fight cut short would have: a tournament fight under way is a forfeit, and a fall whose revive
/// offer is open is a loss. It is stored in the step that makes it so and replaced by the result itself in the step
/// that decides the fight, so a start that still finds one applies it, once.
struct PendingResult {
    PendingOutcome outcome = PendingOutcome::None;
    GameMode mode = GameMode::VERSUS;
    int dif = 0;
    /// For a tournament's loss: the bracket as the loss leaves it, drawn at the fall, so that a refusal and a stop
    /// leave the same one. Empty otherwise.
    std::vector<TournamentData> lostBracket;

    /// The fight's result if it were cut short now. A tournament's lost bracket is drawn once, as the fight starts,
    /// and kept by the fall and the revive after it.
    static PendingResult Of(PendingOutcome outcome, GameMode mode, int dif);

    /// Whether a stored record names an outcome and a mode that exist.
    bool IsSound() const;

    bool operator==(const PendingResult&) const = default;
};

/// Keeps the fight's cut-short result in the preferences, or drops it when there is none.
void StorePendingResult(const PendingResult& pending);
PendingResult StoredPendingResult();

/// Stores what a decided fight counts for the fight missions: a win, a loss or a forfeit.
void CountFightForMissions(GameMode mode, int dif);
/// Stores what a lost or forfeited fight costs and counts (the missions, a tournament run ended), and drops the
/// pending result, in one step.
void SettleLostFight(const PendingResult& loss);
/// Applies the result that a stopped game left pending.
void SettlePendingResult();

}  // namespace vq
