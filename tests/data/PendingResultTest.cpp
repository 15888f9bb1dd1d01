// What a start makes of a fight's result that a stopped game left pending: it is applied once, as the fight would
// have stored it, and a damaged record is set aside without counting anything.

#include "data/player/PendingResult.h"
#include "tests/data/DataTest.h"

namespace vq {
namespace {

int Fights(TypeMission mission) {
    return DataManager::I().saveData.dailyTask[int(mission)].number;
}

class PendingResultTest : public DataTest {};

TEST_F(PendingResultTest, AStartAppliesALossOnceWithTheBracketDrawnAtTheFall) {
    const PendingResult loss = PendingResult::Of(PendingOutcome::Loss, GameMode::TOURNAMENT, 0);
    ASSERT_EQ(loss.lostBracket.size(), 1u);
    StorePendingResult(loss);
    Restart();
    SettlePendingResult();
    SettlePendingResult();
    EXPECT_EQ(Data().tournamentData, loss.lostBracket.front());
    EXPECT_EQ(Data().tournamentData.ERoundCurrent(), ETounamentRound::Lose);
    EXPECT_EQ(Fights(TypeMission::TOURNAMENT), 1);
    EXPECT_EQ(StoredPendingResult(), PendingResult{});
}

TEST_F(PendingResultTest, AForfeitEndsTheRunWithoutCountingAFight) {
    StorePendingResult(PendingResult::Of(PendingOutcome::Forfeit, GameMode::TOURNAMENT, 0));
    Restart();
    SettlePendingResult();
    EXPECT_EQ(Data().tournamentData.ERoundCurrent(), ETounamentRound::Lose);
    EXPECT_EQ(Fights(TypeMission::TOURNAMENT), 0);
}

// The lose popup's sale counts the popups that show, and a loss cut short never showed one.
TEST_F(PendingResultTest, ACampaignLossCountsForItsTrackButNotTowardASale) {
    Prefs().SetInt("popuplose.counter", 2);
    StorePendingResult(PendingResult::Of(PendingOutcome::Loss, GameMode::VERSUS, 1));
    Restart();
    SettlePendingResult();
    EXPECT_EQ(Fights(TypeMission::STORY_MODE_HARD), 1);
    EXPECT_EQ(Fights(TypeMission::STORY_MODE_NORMAL), 0);
    EXPECT_EQ(Prefs().GetInt("popuplose.counter"), 2);
}

TEST_F(PendingResultTest, ADamagedRecordIsSetAsideAndCountsNothing) {
    const TournamentData bracket = Data().tournamentData;
    const std::string damaged = R"({"outcome":2,"mode":4,"dif":0,"lostBracket":[{"roundCurrent":9}]})";
    Prefs().SetString(kPendingResultKey, damaged);
    SettlePendingResult();
    EXPECT_EQ(Data().tournamentData, bracket);
    EXPECT_EQ(Fights(TypeMission::TOURNAMENT), 0);
    EXPECT_EQ(Prefs().GetString(std::string(kPendingResultKey) + ".damaged"), damaged);
}

}  // namespace
}  // namespace vq
