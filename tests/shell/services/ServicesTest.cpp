/*
 * Covers the remote values, the analytics events and the stored figures for reports. The events
 * end up in a list in Services().analytics and the remote values come from
 * Services().remoteConfig, so a test can set one side and read the other. Tests that compare
 * events empty the list first, as the start of the game may already have added some.
 */
#include "platform/storage/Preferences.h"
#include "shell/dormant/UnsentAnalytics.h"
#include "shell/services/FirebaseAnalyticsManager.h"
#include "shell/services/TrackingManager.h"
#include "tests/data/DataTest.h"

namespace vq {
namespace {

using OutsideServices = DataTest;

TEST_F(OutsideServices, RemoteValuesThatCannotBeUsedAnswerTheirDefaults) {
    // Each bad value fails in its own way. 4294967301 is 2^32 + 5 and would become 5 if cut to 32
    // bits, "soon" is no number, 2 is neither 0 nor 1, and the app id holds characters such as &
    // and $. base_coinmap_win is absent, and xcoin_win is the one good value.
    ReplaceFile(dataFolder.Path() / "remote.json", R"json({"xcoin_win": 7, "base_coin_win": 4294967301,
        "time_show_inter": "soon", "tutorial_skip_ad": 2, "app_id_android": "a.b&c=$(d)"})json");
    Restart();
    const FirebaseRemote& remote = FirebaseRemote::I();
    EXPECT_TRUE(remote.IsInit);
    EXPECT_EQ(remote.xCoin_Win(), 7);
    EXPECT_EQ(remote.base_CoinWin(), 1500);
    EXPECT_EQ(remote.base_CoinMapWin(), 500);
    EXPECT_EQ(remote.TimeShowInter(), 120);
    EXPECT_FALSE(remote.isTutorial_SkipAd());
    EXPECT_THAT(remote.app_id_android(), testing::StartsWith("com."));

    // No restart or Init follows, so the getter must look the value up at each call and not keep
    // the one from the start.
    Services().remoteConfig.Set("app_id_android", "org.other_game2");
    EXPECT_EQ(remote.app_id_android(), "org.other_game2");
}

TEST_F(OutsideServices, NothingIsSentOrReadUntilTheServiceIsAvailable) {
    for (const Analytics::Status outcome : {Analytics::Status::Unavailable, Analytics::Status::Available}) {
        // Destroying the manager makes the next I() build a new one, so the second round does not
        // inherit the outcome of the first.
        FirebaseAnalyticsManager::I().object().DestroyNow();
        FirebaseAnalyticsManager& manager = FirebaseAnalyticsManager::I();
        Services().analytics.events.clear();
        Services().analytics.status = Analytics::Status::Checking;
        // The service holds 3 in both rounds. The answer 1 in the unavailable round is therefore
        // the default, and shows that the value was not read.
        Services().remoteConfig.Set("idpack_x2", "3");
        manager.StartSequence(manager.OnStartFB());
        Run(0.1f);
        manager.tutorial_begin();
        EXPECT_THAT(Services().analytics.events, testing::IsEmpty());

        Services().analytics.status = outcome;
        Run(0.1f);
        const bool available = outcome == Analytics::Status::Available;
        EXPECT_EQ(Count(Services().analytics.events), available ? 1 : 0);
        EXPECT_EQ(manager.remote.GetIDPackX2(), available ? 3 : 1);
    }
}

TEST_F(OutsideServices, FightsAreReportedExceptTheRiggedOne) {
    FirebaseAnalyticsManager& manager = FirebaseAnalyticsManager::I();
    Services().analytics.events.clear();
    Data().SetLevelCurrent(1);
    // This fight at level 1 must leave no trace: ElementsAre accepts just the two later events, in
    // that order.
    manager.winrate("1", "lose", "0");
    // Hero 3 is put at level 5, which the event carries both as hero_3 and as level_hero, while
    // the "12" passed in goes out unchanged as level.
    SetHero(3, 5, 0);
    manager.hero_profile(3, "12");
    manager.winrateTournament("win");
    EXPECT_THAT(
        Services().analytics.events,
        testing::ElementsAre(AnalyticsEvent{"hero_profile", {{"level", "12"}, {"hero_3", "5"}, {"level_hero", "5"}}},
                             AnalyticsEvent{"winrate_tournament", {{"level", "Round_1_16"}, {"status", "win"}}}));
}

TEST_F(OutsideServices, TheServiceIsGivenTheBuiltInValuesOnlyBeforeAFetchHasEnded) {
    // A separate object is used, not the shared one, so that IsInit can be set by hand before
    // Init. With it set, Init must not write the built-in values into the service.
    FirebaseRemote fetched;
    fetched.IsInit = true;
    fetched.Init();
    EXPECT_EQ(Services().remoteConfig.GetString("base_coinmap_win"), std::nullopt);

    FirebaseRemote fresh;
    // Adding or removing a built-in value changes this count.
    EXPECT_EQ(fresh.defaults.size(), 21u);
    fresh.Init();
    EXPECT_EQ(Services().remoteConfig.GetString("base_coinmap_win"), "500");
    EXPECT_EQ(Services().remoteConfig.GetString("app_id_android"), fresh.app_id_android());
    // The fetch ends in a later step, so some time has to pass before IsInit can be true.
    Run(0.1f);
    EXPECT_TRUE(fresh.IsInit);
}

TEST_F(OutsideServices, TheReportsThatNothingSendsYetGoOutInOrderAndTheTrackerSendsNothing) {
    Services().analytics.events.clear();
    // If the tracker sent anything, its events would stand ahead of menuShowUp and break the list
    // below.
    TrackingManager::I().TrackEvent("PUSH_BTN");
    TrackingManager::I().TrackEvent("PUSH_BTN", "key", "value");
    analytics::menuShowUp("home", "shop");
    analytics::dailyQuestCompleted("g", "q", "video");
    analytics::eventShowOff("sale", "60", "12");
    analytics::Props_stars(12);
    analytics::Props_LightningBombStartBooster("none");
    EXPECT_THAT(
        Services().analytics.events,
        testing::ElementsAre(
            AnalyticsEvent{"menuShowUp", {{"prvLocation", "home"}, {"location", "shop"}}},
            AnalyticsEvent{"dailyQuestCompleted",
                           {{"questGroupID", "g"}, {"questID", "q"}, {"completeMethod", "video"}}},
            AnalyticsEvent{"eventShowOff", {{"eventType", "sale"}, {"eventDuration", "60"}, {"totalLevel", "12"}}}));
    // The number is kept as text, and as a property it adds nothing to the list of events.
    EXPECT_EQ(Services().analytics.properties["stars"], "12");
    EXPECT_EQ(Services().analytics.properties["FlowerStartBooster"], "none");
}

TEST_F(OutsideServices, StoredFiguresForReportsKeepWhatTheyAreGivenAndAnUnknownMomentIsNow) {
    analytics::vipDays.Set(3);
    EXPECT_EQ(analytics::vipDays.Get(), 3);
    EXPECT_EQ(analytics::playTimeTotal.Get(), 0);

    // Taken before the reads, so a figure that answers with the present moment can never be
    // earlier.
    const DateTime before = ThisDevice().Now();
    EXPECT_GE(analytics::lastPlayDay.Get(), before);
    // Text that is no tick count is treated like a missing entry and also answers with now.
    Prefs().SetString("lastPlayTime", "soon");
    EXPECT_GE(analytics::lastPlayTime.Get(), before);
    const DateTime day = DateTime::From(2027, 1, 5, 12, 30);
    analytics::lastPlayDay.Set(day);
    // The whole tick count is stored as decimal text, so the time 12:30 survives along with the
    // date.
    EXPECT_EQ(Prefs().GetString("lastPlayDay"), std::to_string(day.ticks));
    EXPECT_EQ(analytics::lastPlayDay.Get(), day);
}

}  // namespace
}  // namespace vq
