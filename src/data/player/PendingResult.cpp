#include "data/player/PendingResult.h"

#include <algorithm>

#include "data/Saturating.h"
#include "data/player/DataManager.h"
#include "data/player/StoredRecord.h"
#include "platform/storage/Preferences.h"

namespace vq {

PendingResult PendingResult::Of(PendingOutcome outcome, GameMode mode, int dif) {
    PendingResult pending{outcome, mode, dif};
    if (outcome == PendingOutcome::None || mode != GameMode::TOURNAMENT) return pending;
    PendingResult stored = StoredPendingResult();
    const bool isDrawn = stored.mode == mode && !stored.lostBracket.empty();
    pending.lostBracket = isDrawn ? std::move(stored.lostBracket) : std::vector{DataManager::I().LostBracket()};
    return pending;
}

bool PendingResult::IsSound() const {
    const bool isBracketSound = lostBracket.size() <= 1 && std::ranges::all_of(lostBracket, &TournamentData::IsSound);
    return outcome >= PendingOutcome::None && outcome <= PendingOutcome::Loss && mode >= GameMode::ARCADE &&
           mode <= GameMode::MODE_3VS3 && isBracketSound;
}

void StorePendingResult(const PendingResult& pending) {
    // Most fights never leave one, and a start then finds nothing, not even an empty record.
    if (pending.outcome == PendingOutcome::None) return Prefs().DeleteKey(kPendingResultKey);
    WriteRecord(kPendingResultKey, pending);
}

PendingResult StoredPendingResult() {
    return ReadRecord<PendingResult>(kPendingResultKey).value_or(PendingResult{});
}

void CountFightForMissions(GameMode mode, int dif) {
    DataManager& data = DataManager::I();
    if (mode == GameMode::VERSUS) {
        data.UpdateDailyMission(dif != 0 ? TypeMission::STORY_MODE_HARD : TypeMission::STORY_MODE_NORMAL, 1);
    }
    if (mode == GameMode::TOURNAMENT) data.UpdateDailyMission(TypeMission::TOURNAMENT, 1);
}

void SettleLostFight(const PendingResult& loss) {
    // A forfeit, like the pause menu's way out, ends the run without counting as a fight.
    // The lose popup counts itself toward its sale as it shows, so a loss cut short before it counts only here.
    if (loss.outcome == PendingOutcome::Loss) CountFightForMissions(loss.mode, loss.dif);
    if (loss.outcome != PendingOutcome::None && loss.mode == GameMode::TOURNAMENT) {
        if (loss.lostBracket.empty()) {
            DataManager::I().OnLoseTournament();
        } else {
            DataManager::I().OnLoseTournament(loss.lostBracket.front());
        }
    }
    StorePendingResult({});
}

void SettlePendingResult() {
    SettleLostFight(StoredPendingResult());
}

}  // namespace vq
