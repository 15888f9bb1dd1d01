/*
 * Checks that each stored record survives a kill, keeps its exact text form and can be lost
 * without harming the others. PlayALittle leaves one trace in each record, and Survivors reads
 * those traces back in the order of `kRecordKeys`. ExpectOnlyThisLost swaps one record for a bad
 * text, restarts, expects that one at its defaults with the text set aside, and puts the store
 * back for the next case. The remaining tests cover the profile's checksum and JSON form, older
 * saves, values out of range and an unreadable table.
 */
#include "data/player/StoredRecord.h"
#include "data/time/CurrentUser.h"
#include "data/time/UserUtils.h"
#include "platform/core/Strings.h"
#include "tests/data/DataTest.h"

namespace vq {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The order is shared: Survivors answers in it, and the edits in
// OneOfTheWrongShapeIsSetAsideAndTheOthersStay name a record by its index here. The spelling must
// match what is stored.
constexpr std::array kRecordKeys{"SAVE_GAME_DATA",  "tournament.data", "morvask.talen.data", "morvask.battlepass.data",
                                 "cache.win.level", "currentUser",     "owed.rewards"};

class StoredRecords : public DataTest {
protected:
    // The values matter elsewhere: the edits search for texts such as ":777", and
    // KeepTheirStoredForm expects them in the records. Change one and those must follow.
    void PlayALittle() {
        Data().AddZeni(777, "test");
        Data().EarnStone(6, 3, "test");
        Data().UpdateDailyMission(TypeMission::MERGE, 2);
        Data().OnWinTournament();
        Data().UpgradeTalent(ETalent::POWER);
        Data().ClaimBattleFree(9);
        Data().CacheLevelWin({3, 2, 1, true, {true, false, true}});
        User()._SaleHeroSchedule.OnResetTimer();
        Data().Owe(CurrencyType::GEM, 0, 5, "test");
    }

    /// Whether each record, in the order of `kRecordKeys`, holds what `PlayALittle` did.
    std::vector<bool> Survivors() {
        // Each test must fail on a record at its defaults. A talent never upgraded has level -1,
        // so 0 does prove one upgrade.
        return {Data().zeni() == 777,
                Data().tournamentData.roundCurrent == 1,
                Data().GetTalentLevel(ETalent::POWER) == 0,
                Data().isClaimedBattleFree(9),
                Data().GetCacheLevelWin().isWin,
                User()._SaleHeroSchedule.IsCountDown(),
                Data().OwingOf(CurrencyType::GEM) == 5};
    }

    /// Stores a text in place of a record, and expects the game to start without that one record.
    void ExpectOnlyThisLost(int record, const std::string& text) {
        const std::string key = kRecordKeys[record];
        SCOPED_TRACE(key + ": " + text.substr(0, 200));
        // Taken before the bad text goes in, so it also holds the good version of this record.
        const Preferences::Values intact = Prefs().All();
        Prefs().SetString(key, text);
        // The profile is guarded by a checksum. Without a matching one the text would be refused
        // for that, and its parsing would never be tested.
        if (key == UserUtils::userSaveKey) Prefs().SetString(UserUtils::userCheckSumKey, UserUtils::Checksum(text));
        Restart();

        std::vector expected(kRecordKeys.size(), true);
        expected[record] = false;
        EXPECT_TRUE(started);
        EXPECT_EQ(Survivors(), expected);
        // The bad text must be kept whole, not shortened or repaired.
        EXPECT_EQ(Prefs().GetString(key + ".damaged"), text);
        EXPECT_THAT(Shared<Log>().recent, testing::Contains(testing::Field(&Log::Line::text, HasSubstr(key))));
        // Puts the good texts back, since the start has replaced the lost record. Copies set aside
        // are skipped, as they are no part of the intact state.
        for (const auto& [name, value] : intact) {
            if (const auto* stored = std::get_if<std::string>(&value); stored && !name.ends_with(".damaged")) {
                Prefs().SetString(name, *stored);
            }
        }
        // The owed record keeps what every start set aside, and the next case must find only its own.
        Prefs().DeleteKey(key + ".damaged");
    }
};

TEST_F(StoredRecords, SurviveAKill) {
    PlayALittle();
    const auto all = [] {
        return std::tuple(Data().saveData, Data().tournamentData, Data().talentData, Data().battlePassData,
                          Data().GetCacheLevelWin(), User().Serialize());
    };
    // Compares whole records and not just the traces, so a field that is changed but not stored
    // shows up too.
    const auto before = all();
    Restart();
    EXPECT_TRUE(all() == before);
    EXPECT_THAT(Survivors(), testing::Each(true));
}

TEST_F(StoredRecords, KeepTheirStoredForm) {
    // Set straight in memory and stored by the calls in PlayALittle, so this has to come first.
    Data().saveData.playedDay = 4;
    Data().saveData.starterPackTime = Data().saveData.lastFreeCasino = DateTime::From(2027, 1, 2, 3, 4, 5);
    PlayALittle();
    // Names, order and defaults are all fixed here, because existing saves use them. The day count
    // is written twice, as "playedDay_" and "playedDay", and the stones are spread over seven
    // fields.
    EXPECT_EQ(Prefs().GetString("SAVE_GAME_DATA"),
              R"({"playedDay_":4,"cv":0,"stone_0":0,"stone_1":0,"stone_2":0,"stone_3":0,"stone_4":0,"stone_5":0,)"
              R"("stone_6":3,"isGetFreeVideoReward":false,"isUnlockAds":false,"get_online_reward_counter":-1,)"
              R"("get_online_reward_counter_video":-1,"freeRevival":0,"commonkey":0,"epickey":0,"ticket_spin":0,)"
              R"("zeni":777,"diamond":0,"buffgold":false,"dayLogin":0,"playedDay":4,"ratingCounter":0,)"
              R"("rewardVideoView":0,"doubleDailyTaskReward":false,"refreshDailyTaskReward":false,)"
              R"("dailyDiamondRemain":0,"hero1AdsWatched":0,"hero2AdsWatched":0,"hero3AdsWatched":0,)"
              R"("hero4AdsWatched":0,"totalAdsWatched":0,"totalIapPurchased":0,"dt":{"15":{"n":2,"ic":false}},)"
              R"("lastHeroChoose":0,"lastLogin":"0001-01-01T00:00:00","lastFreeCasino":"2027-01-02T03:04:05+00:00",)"
              R"("starterPackTime":"2027-01-02T03:04:05+00:00"})");
    EXPECT_EQ(Prefs().GetString("cache.win.level"),
              R"({"level":3,"map":2,"dif":1,"isWin":true,"isStars":[true,false,true]})");
    EXPECT_EQ(Prefs().GetString("owed.rewards"),
              R"({"lastTicket":1,"items":[{"ticket":1,"kind":6,"id":0,"amount":5,"source":"test"}]})");
    // Only the beginning can be fixed, because the fighters that follow are drawn at random.
    EXPECT_THAT(Prefs().GetString("tournament.data"),
                StartsWith(R"({"playerWin":false,"roundCurrent":1,"rounds":[{"unlock":true,"nodes":[{"CharId":)"));
    EXPECT_THAT(Prefs().GetString("morvask.talen.data"),
                StartsWith(R"({"upgradeCount":1,"upgradeSlot":0,"talents":[{"talent":0,"level":-1},)"));
    EXPECT_THAT(Prefs().GetString("morvask.battlepass.data"),
                StartsWith(R"({"isUnlock":false,"isBuyPass":false,"day":0,"progress":50,"dailyProgress":0,)"
                           R"("tasksInDay":[],"isPassClaims":[false,)"));
    EXPECT_THAT(
        Prefs().GetString("currentUser"),
        testing::MatchesRegex(R"(<user id="" device=".+" name="">.*<life />.*<onlineReward_Element time="[0-9]+" />)"
                              R"(.*<FreeSpinVideoScheduleElement />.*<OnedayScheduleElement time=.*</user>)"));
}

TEST_F(StoredRecords, AnOlderSaveKeepsTheDefaultsOfWhatItLacks) {
    // A save with few fields, one unknown field and a time with an offset. The unknown field is
    // ignored, a missing counter becomes -1 and not 0, and the time keeps its written 04:05:06.5
    // without applying the +07:00.
    Prefs().SetString("SAVE_GAME_DATA",
                      R"({"zeni":5,"$type":"Other","starterPackTime":"2020-02-03T04:05:06.5+07:00"})");
    Restart();
    EXPECT_EQ(Data().zeni(), 5);
    EXPECT_EQ(Data().get_online_reward_counter(), -1);
    EXPECT_EQ(Data().saveData.starterPackTime, DateTime::From(2020, 2, 3, 4, 5, 6).AddSeconds(0.5));
    EXPECT_EQ(Data().saveData.lastFreeCasino.Year(), 2026);
}

TEST_F(StoredRecords, AnUnreadableOneIsSetAsideAndTheOthersStay) {
    PlayALittle();
    for (int record = 0; record < Count(kRecordKeys); ++record) {
        const std::string whole = Prefs().GetString(kRecordKeys[record]);
        // Two cut texts, bytes that are not UTF-8, valid JSON that is not an object, a null behind
        // blanks, and nesting so deep that a parser recursing without a limit would run out of
        // stack.
        for (const std::string& text : {whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1),
                                        std::string("\xff\xfe not a record"), std::string("[1, 2, 3, 4, 5]"),
                                        std::string("         null"), std::string(100'000, '[')}) {
            ExpectOnlyThisLost(record, text);
        }
    }
}

TEST_F(StoredRecords, OneOfTheWrongShapeIsSetAsideAndTheOthersStay) {
    PlayALittle();
    // Record, text to find, replacement. Most results still parse, so it is the check of each
    // value that must refuse them: 99999999999 is too big for an int, 18446744073709551615 would
    // wrap to -1 in 64 bits, and month 13 does not exist. After one win, round 3 is ahead of the
    // fighters drawn so far. Lists must have their full length, and a 9 put before a time makes it
    // too large.
    const std::tuple<int, const char*, const char*> edits[] = {
        {0, ":777", R"(:"many")"},
        {0, ":777", ":99999999999"},
        {0, ":777", ":18446744073709551615"},
        {0, R"("15":)", R"("merge":)"},
        {0, R"({"n":2,"ic":false})", "null"},
        {0, "0001-01-01", "0001-13-01"},
        {1, R"("roundCurrent":1)", R"("roundCurrent":-1)"},
        {1, R"("roundCurrent":1)", R"("roundCurrent":3)"},
        {1, R"("CharId":-1)", R"("CharId":500)"},
        {1, R"("nodes":[)", R"("nodes":[{},)"},
        {2, R"({"talent":0,"level":-1},)", ""},
        {2, R"("level":-1)", R"("level":-7)"},
        {3, R"("isPassClaims":[false,)", R"("isPassClaims":[)"},
        {3, R"("isUnlock":false)", R"("isUnlock":[])"},
        {4, "[true,false,true]", "[true]"},
        {5, "<life />", ""},
        {5, R"(time=")", R"(time="x)"},
        {5, R"(time=")", R"(time="9)"},
        {6, R"("source":"test")", R"("source":5)"},
    };
    for (const auto& [record, from, to] : edits) {
        // Reads the stored text anew for each edit, which works because the previous case has put
        // the good one back.
        ExpectOnlyThisLost(record, ReplaceAll(Prefs().GetString(kRecordKeys[record]), from, to));
    }
}

TEST_F(StoredRecords, AnEditedProfileFailsItsChecksum) {
    PlayALittle();
    // The edit is well formed, but the checksum still belongs to the old text. The whole profile
    // is dropped, so the sale's countdown is gone as well.
    Prefs().SetString("currentUser", ReplaceAll(Prefs().GetString("currentUser"), R"(name="")", R"(name="x")"));
    Restart();
    EXPECT_EQ(User().name, "");
    EXPECT_FALSE(User()._SaleHeroSchedule.IsCountDown());
}

TEST_F(StoredRecords, TheProfilesJsonFormHoldsWhatItsXmlHolds) {
    PlayALittle();
    // Moves these fields off their defaults, so that a copy that forgot them would differ.
    User().lifeSystem.AddLife(-3);
    User().lastSave = DateTime::From(2027, 1, 5, 12);
    const std::string json = User().SerializeJSON();
    ASSERT_THAT(json, HasSubstr(R"("HeroSaleScheduleElement":{"time":)"));
    ASSERT_THAT(json, HasSubstr(R"("freeGemVideoScheduleElement":{"time":null})"));
    const std::unique_ptr<CurrentUser> copy = CurrentUser::DeserializeJSON(json);
    ASSERT_TRUE(copy);
    // Comparing the XML of both covers whatever the XML holds without listing the fields.
    EXPECT_EQ(copy->Serialize(), User().Serialize());

    const std::string expiry = std::to_string(User()._SaleHeroSchedule.ExpiredTime->ticks);
    // A count with a fraction is read as a double and still accepted, within the small error
    // checked below.
    const std::unique_ptr<CurrentUser> fromDouble =
        CurrentUser::DeserializeJSON(ReplaceAll(json, expiry, expiry + ".75"));
    ASSERT_TRUE(fromDouble);
    // A double holds such a count only to some microseconds.
    const TimeSpan error = *fromDouble->_SaleHeroSchedule.ExpiredTime - *User()._SaleHeroSchedule.ExpiredTime;
    EXPECT_LT(std::abs(error.TotalSeconds()), 1e-4);

    // A missing field, a number in quotes, a negative time, a number in place of an object, and
    // broken syntax. Each must give null and not a half-filled profile.
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"("life":)", R"("lives":)"},
             {expiry, '"' + expiry + '"'},
             {expiry, "-1"},
             {R"({"time":null})", "7"},
             {"{", "["},
         }) {
        EXPECT_FALSE(CurrentUser::DeserializeJSON(ReplaceAll(json, from, to))) << to;
    }
}

TEST_F(StoredRecords, ProfilesCompareByTheirLastSave) {
    CurrentUser never, earlier, later;
    earlier.lastSave = DateTime::From(2027, 1, 5);
    later.lastSave = DateTime::From(2027, 1, 6);
    EXPECT_EQ(earlier.CompareTo(later), -1);
    EXPECT_EQ(later.CompareTo(earlier), 1);
    // A profile that was never saved counts as older than any saved one, and two such profiles are
    // equal.
    EXPECT_EQ(never.CompareTo(earlier), -1);
    EXPECT_EQ(later.CompareTo(later), 0);
    EXPECT_EQ(never.CompareTo(CurrentUser()), 0);
}

TEST_F(StoredRecords, ClearedLevelsGrantTalentUpgradesAgainAfterDamage) {
    for (int level = 0; level <= 5; ++level) Data().SetCompletedLevel(level, 0, 0);
    Data().SetCompletedLevel(0, 0, 1);
    Data().SetCompletedLevel(14, 0, 1);
    Data().SetCompletedLevel(3, 1, 1);
    Restart();
    // Storing cleared levels directly grants nothing, and a start with a readable talent record
    // does not recount them. Only when that record is damaged are the slots worked out again from
    // the cleared levels, here 3.
    EXPECT_EQ(Data().talentData.upgradeSlot, 0);

    Prefs().SetString("morvask.talen.data", "{");
    Restart();
    EXPECT_EQ(Data().talentData.upgradeSlot, 3);
}

TEST_F(StoredRecords, HeroChoicesAndLevelsOutsideTheirTablesAreTamed) {
    for (const char* key : {"player.current", "player.current2", "3vs3.player.current"}) Prefs().SetInt(key, 14);
    Prefs().SetInt("story.player.current", -1);
    // 14 is no valid hero. The first player, the 3vs3 choice and the story choice fall back to
    // hero 0, the second player to -1, meaning none.
    EXPECT_EQ(std::tuple(Match().player(), Match().player2(), Match().cachePlayer3vs3(), Match().cachePlayerStory()),
              std::tuple(0, -1, 0, 0));

    // -1 can also be set on purpose and is kept. At progress 1 the hard-level rule looks at the
    // chosen hero's level, so it must cope with there being none.
    Match().SetPlayer(-1);
    Data().SetLevelCurrent(1);
    EXPECT_EQ(Match().player(), -1);
    EXPECT_NO_THROW(Match().IsHardLevel());

    const HeroDataRecord& hero = ConfigDataManager::Hero(13);
    SetHero(13, -5, -5);
    EXPECT_EQ(std::pair(hero.getLevel(), hero.getRank_Upped()), std::pair(0, 0));
    SetHero(13, 500, 500);
    // Values are limited when read: -5 becomes 0, and 500 becomes the hero's maximum. The price
    // lookup after it must still find a row at that maximum.
    EXPECT_EQ(std::pair(hero.getLevel(), hero.getRank_Upped()), std::pair(hero.MaxLevel, hero.getMaxRank_Upped()));
    EXPECT_NO_THROW(ConfigDataManager::HeroPrices().GetCostUpgrade(13));
}

TEST_F(StoredRecords, AnUnreadableTableIsNamedAndEndsTheStartUp) {
    ReplaceContent("DataTable/ConfigAI.json", "{");
    Restart();
    EXPECT_FALSE(started);
    // Takes the expected fault out of the log while checking it; left there, it would fail the
    // test in the fixture's destructor.
    EXPECT_THAT(std::exchange(Shared<Log>().faults, {}), testing::ElementsAre(HasSubstr("DataTable/ConfigAI")));
}

}  // namespace
}  // namespace vq
