/*
 * Checks the player's balances, progress, tournament bracket, battle pass and daily reset, as held
 * in memory and as stored. The tests change state through DataManager and then read it back from
 * there, from the preferences or from the recorded analytics events. Restart serves both to prove
 * that a change was stored and to move the clock. Time alone resets nothing: CheckResetNewDay has
 * to be called, and it decides from the time that has passed.
 */
#include "tests/data/DataTest.h"

namespace vq {
namespace {

using testing::ElementsAre;

class PlayerState : public DataTest {
protected:
    /// "earn coin 5" for each currency event so far.
    static std::vector<std::string> Reports() {
        // Relies on the order of an event's values: the item is at index 1 and the amount at index
        // 2. The first word of the event's name says whether it was earned or spent.
        std::vector<std::string> reports;
        for (const auto& [name, values] : Services().analytics.events) {
            if (!name.ends_with("_virtual_currency")) continue;
            reports.push_back(fmt::format("{} {} {}", name.substr(0, name.find('_')), get<std::string>(values[1].value),
                                          get<std::string>(values[2].value)));
        }
        return reports;
    }
};

TEST_F(PlayerState, EveryChangeIsAnnouncedAndAllButCheatedGainsReported) {
    int announced = 0;
    Data().OnItemChange.Subscribe(host.get(), [&] { ++announced; });
    Data().AddZeni(500, "cheat");
    Data().SpendZeni(600, "cheat");
    Data().AddFreeRevival(1, "cheat");
    Data().AddDiamond(99'999, "shop");
    Data().AddDiamond(100'000, "shop");
    Data().AddFragment(3, -5, "shop");
    Data().AddFragment(3, 0, "shop");
    Data().EarnStone(0, 2, "cheat");
    Data().EarnStone(9, 10, "shop");

    // Nine changes give nine announcements but six reports. The cheated coins, the cheated stones
    // and the gain of 100,000 gems are left out, while 99,999 gems, the cheated spending and the
    // cheated revival are reported. A fragment change of zero or less reads as spending.
    EXPECT_EQ(announced, 9);
    EXPECT_THAT(Reports(), ElementsAre("spend coin 600", "earn freeRevival 1", "earn gem 99999", "spend hero_3 5",
                                       "spend hero_3 0", "earn stone_9 10"));
    // Spending is not checked against the balance, so 500 - 600 leaves -100.
    EXPECT_EQ(Data().zeni(), -100);
    EXPECT_EQ(Prefs().GetInt("hero_3"), -5);
    // Stone 9 has no slot among the seven, so its gain is stored nowhere, and reading id 7 gives
    // the first slot.
    EXPECT_THAT(Data().saveData.stones, ElementsAre(2, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Data().GetStone(7), 2);
}

TEST_F(PlayerState, BalancesSaturateAndTicketsClamp) {
    using Limits = std::numeric_limits<int>;
    // The second pass is the one that would overflow. Gems stand at -max after the first, one
    // above the lowest int, and must then stop at that lowest value.
    for (int i = 0; i < 2; ++i) {
        Data().AddZeni(Limits::max(), "test");
        Data().SpendDiamond(Limits::max(), "test");
        Data().AddFragment(1, Limits::min(), "test");
    }
    EXPECT_EQ(Data().zeni(), Limits::max());
    EXPECT_EQ(Data().diamond(), Limits::min());
    EXPECT_EQ(Data().GetFragment(1), Limits::min());

    Data().SetTournamentTicket(9);
    Data().SetBossModeTicket(-2);
    EXPECT_EQ(Prefs().GetInt("morvask.tournament.ticket"), 5);
    // The fallback of 3 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs().GetInt("morvask.bossmode.ticket", 3), 0);
}

TEST_F(PlayerState, ProgressIsStoredUnderItsKeys) {
    // The arguments are level, track, map and, for stars, the star's index; the 3vs3 calls take
    // map, then track. All of them differ enough in the keys to show a swapped pair.
    Data().OnUnlockedLevel(3, 1, 2);
    Data().SetCompletedLevel(3, 1, 2);
    Data().SetStarLevel(3, 1, 2, 0);
    Data().SetCompletedMap3vs3(4, 1);
    Data().Add3vs3RewardCount(4, 1);
    for (const char* key :
         {"storymode.level.3.dif.1.map2", "campaign.complete.level.3.dif.1.map2",
          "campaign.star.level.3.dif.1.map2.st0", "3vs3.complete.map4.dif.1", "3vs3.claim.count.map4.dif1"}) {
        EXPECT_EQ(Prefs().GetInt(key), 1) << key;
    }
}

TEST_F(PlayerState, FourWinsCompleteTheBracket) {
    const TournamentData& bracket = Data().tournamentData;
    std::set<int> drawn;
    for (const TournamentNodeData& node : bracket.rounds[0].nodes) drawn.insert(node.CharId);
    // A set drops duplicates, so 16 entries mean 16 different fighters.
    EXPECT_THAT(drawn, testing::SizeIs(16));
    EXPECT_THAT(drawn, testing::Each(testing::AllOf(testing::Ge(21), testing::Le(72))));

    for (int round = 0; round < 3; ++round) {
        Data().OnWinTournament();
        const std::vector<TournamentNodeData>& played = bracket.rounds[round].nodes;
        EXPECT_TRUE(played[0].isWin);
        for (std::size_t pair = 0; pair < played.size() / 2; ++pair) {
            EXPECT_NE(played[2 * pair].isWin, played[2 * pair + 1].isWin);
            // The index picks the winner of the pair: + 0 if the first node won, + 1 if not. Pair
            // p of one round fills node p of the next, and the player is always at node 0.
            EXPECT_EQ(bracket.rounds[round + 1].nodes[pair].CharId, played[2 * pair + !played[2 * pair].isWin].CharId);
        }
    }
    Data().OnWinTournament();
    // A copy, since `bracket` refers to the live data. Once completed, a further win or loss must
    // change nothing.
    const TournamentData won = bracket;
    Data().OnWinTournament();
    Data().OnLoseTournament();
    Restart();
    EXPECT_EQ(won.ERoundCurrent(), ETounamentRound::Completed);
    EXPECT_EQ(Data().tournamentData, won);
}

TEST_F(PlayerState, ALossPlaysTheBracketOut) {
    Data().OnWinTournament();
    Data().OnLoseTournament();
    Restart();
    const TournamentData& bracket = Data().tournamentData;
    EXPECT_EQ(bracket.ERoundCurrent(), ETounamentRound::Lose);
    // The player lost at node 0 of round 1, so the opponent from node 1 moves on. In the remaining
    // rounds node 0 loses as well, and only round 1 shows the player there.
    EXPECT_EQ(bracket.rounds[2].nodes[0].CharId, bracket.rounds[1].nodes[1].CharId);
    for (int round = 1; round < 4; ++round) {
        EXPECT_FALSE(bracket.rounds[round].nodes[0].isWin);
        EXPECT_EQ(bracket.rounds[round].nodes[0].isUser, round == 1);
    }
}

TEST_F(PlayerState, ThePassCapsItsMedalsAndTurnsAfterDayTen) {
    Data().UnlockBattlePass();
    Data().OnBuyBattlePass();
    EXPECT_TRUE(Data().CanClaimBattlePass(0));
    EXPECT_FALSE(Data().CanClaimBattlePass(1));
    Data().ClaimBattlePass(0);
    Data().AddBattlePassDailyProgress(150);
    Data().AddBattlePassDailyProgress(150);
    // 300 medals were added, but the day's count stops at 200, while the pass itself stands at
    // 350.
    EXPECT_EQ(Data().BattlePassDailyProgress(), 200);
    EXPECT_EQ(Data().GetBattlePassProgress(), 350);

    for (int day = 1; day <= 10; ++day) {
        Data().OnNewDayBattlePass();
        // The first question of a day answers true and marks the pass as seen, so the second
        // answers false.
        EXPECT_TRUE(Data().IsFirstViewBattlePass());
        EXPECT_FALSE(Data().IsFirstViewBattlePass());
    }
    // The claim outlasts ten new days; the eleventh starts a season in which everything but the
    // unlocking is back at its default.
    EXPECT_TRUE(Data().isClaimedBattlePass(0));
    EXPECT_EQ(Data().BattlePassDailyProgress(), 0);
    Data().OnNewDayBattlePass();
    BattlePassData newSeason;
    newSeason.isUnlock = true;
    EXPECT_EQ(Data().battlePassData, newSeason);
}

TEST_F(PlayerState, TheDailyResetRunsAt25HoursAndNotAt23) {
    // Key, value before the reset, value after it. Note freegift_3, which the reset leaves at 19.
    const std::tuple<const char*, int, int> counters[] = {
        {"mission.complete.id4", 1, 0},
        {"mission.all", 7, 0},
        {"counter.removeads", 0, 3},
        {"counter.money", 0, 3},
        {"counter.chapter.9", 0, 3},
        {"counter.supersale", 0, 50},
        {"counter.combopack", 0, 30},
        {"remaining.spin", 5, 0},
        {"remaining.x2", 7, 0},
        {"remaining.freespin", 1, 0},
        {"freegift_1", 1, 0},
        {"freegift_2", 5, 0},
        {"freegift_3", 19, 19},
        {"daily_freegift_3", 5, 0},
        {"casinoview.free.today", 1, 0},
        {"remainning.life", 1, 0},
        {"isCollectDailyGift", 1, 0},
        {"onlinereward.itemonline4", 1, 0},
        {"time_get_online_reward", 9, 0},
        {"morvask.tournament.ticket", 0, 5},
        {"morvask.bossmode.ticket", 0, 3},
    };
    for (const auto& [key, before, after] : counters) Prefs().SetInt(key, before);
    Data().UpdateDailyMission(TypeMission::LOGIN, 1);

    Restart(TimeSpan::FromHours(23));
    // Taken after the start, so that what the start itself writes does not count as a change.
    const Preferences::Values stored = Prefs().All();
    Data().CheckResetNewDay();
    EXPECT_EQ(Prefs().All(), stored);

    // 23 + 2 hours make 25 since the last reset. The check runs twice to show that the second
    // finds nothing due: playedDay is 1, not 2.
    Restart(TimeSpan::FromHours(2));
    Data().CheckResetNewDay();
    Data().CheckResetNewDay();
    Restart();
    // The fallback of -1 tells a counter set to 0 from one that is missing.
    for (const auto& [key, before, after] : counters) EXPECT_EQ(Prefs().GetInt(key, -1), after) << key;
    EXPECT_EQ(Data().saveData.playedDay, 1);
    EXPECT_EQ(Data().BattlePassDay(), 1);
    EXPECT_THAT(Data().saveData.dailyTask, testing::IsEmpty());
}

TEST_F(PlayerState, MedalsOwedAtTheResetCountForTheDayThatEnds) {
    Data().battlePassData.isUnlock = true;
    Restart(TimeSpan::FromHours(25));
    const OwedNumber medals = Data().Owe(CurrencyType::MISSION_MEDAL, 0, 5, "test");
    const OwedNumber coins = Data().Owe(CurrencyType::ZENIE, 0, 70, "test");
    const int passBefore = Data().battlePassData.progress;
    ASSERT_TRUE(Data().CheckResetNewDay());

    // Medals are credited before the day's count is cleared, so the 5 stay on the pass while the
    // new day begins at 0.
    EXPECT_EQ(Data().Owing(medals), 0);
    EXPECT_EQ(Data().BattlePassDailyProgress(), 0);
    EXPECT_EQ(Data().battlePassData.progress, passBefore + 5);
    EXPECT_EQ(Data().Owing(coins), 70) << "the rest stays owed to whatever shows it";
}

TEST_F(PlayerState, AResetThatIsDueOutlivesARunThatNeverReachedTheMenu) {
    Restart(TimeSpan::FromHours(25));
    Run(1);
    // Saving the profile at the later time must not make the passed day look handled.
    User().Save();
    Restart();
    Data().CheckResetNewDay();
    EXPECT_EQ(Data().saveData.playedDay, 1);
}

}  // namespace
}  // namespace vq
