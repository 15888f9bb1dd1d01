/*
 * Checks when AdsManager shows advertisements, when a video pays and how failed loads are retried.
 * The local advertising service plays the network: a test sets how the next advertisement ends,
 * asks AdsManager for one and lets time run. AskForVideo collects the answers in order, and
 * InterstitialShows tells whether an interstitial appeared within a second.
 */
#include "data/player/DataManager.h"
#include "platform/services/local/LocalServices.h"
#include "shell/audio/AudioManager.h"
#include "shell/services/AdsManager.h"
#include "tests/support/GameTest.h"

namespace vq {
namespace {

using Ending = LocalAdvertising::Ending;
using testing::ElementsAre;

class AdsManagerTest : public GameTest {
protected:
    void AskForVideo() {
        AdsManager::I().ShowRewardBasedVideo("Test", {&host, [this](bool paid) { answers.push_back(paid); }});
        Run(1);
    }

    bool InterstitialShows() {
        bool shown = false;
        service.Events(AdKind::Interstitial).displayed.Set(&host, [&] { shown = true; });
        AdsManager::I().ShowIS();
        Run(1);
        return shown;
    }

    LocalAdvertising& service = Shared<LocalServices>().advertising;
    std::vector<bool> answers;
};

TEST_F(AdsManagerTest, AVideoPaysOnlyWhenWatchedAndTheMusicAlwaysComesBack) {
    StartToTitle();
    for (Ending ending : {Ending::Reward, Ending::Skip, Ending::Fail, Ending::None}) {
        service.ending = ending;
        AskForVideo();
        EXPECT_TRUE(AudioManager::I().isMusicPlaying());
    }
    // Every request gets exactly one answer, also when the video fails or none is there.
    EXPECT_THAT(answers, ElementsAre(true, false, false, false));
    EXPECT_EQ(DataManager::I().totalAdsWatched(), 1);
    EXPECT_EQ(DataManager::I().GetDailyMission(TypeMission::VIDEOADS).number, 1);
}

TEST_F(AdsManagerTest, AClickEarnsTheRewardWhichWaitsForTheFocus) {
    StartToTitle();
    service.ending = Ending::Card;
    // This ending leaves the advertisement open, so the music stays off until the test closes it.
    AskForVideo();
    EXPECT_FALSE(AudioManager::I().isMusicPlaying());
    service.Click();
    host.SetFocus(false);
    service.Close(false);
    Run(1);
    // The click has earned the reward, but the answer is held back while the game is out of focus.
    EXPECT_TRUE(answers.empty());
    host.SetFocus(true);
    Step();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsManagerTest, FailedLoadsAreRetriedEverMoreSlowly) {
    std::vector<long> gaps;
    double last = 0;
    service.ending = Ending::None;
    service.Events(AdKind::Rewarded).loadFailed.Subscribe(&host, [&](AdError) {
        // The exchange yields the time of the last failure and stores the present one in the same
        // step.
        gaps.push_back(std::lround(Time().now - std::exchange(last, Time().now)));
    });
    StartToTitle();
    // The waits double from 2 up to 64 and stay there; together they make 190 seconds.
    Run(190);
    EXPECT_THAT(gaps, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));
}

TEST_F(AdsManagerTest, InterstitialsWaitForProgressAndTheCoolDownAndEndWithAPurchase) {
    StartToTitle();
    EXPECT_FALSE(InterstitialShows());
    DataManager::I().SetLevelCurrent(1);
    EXPECT_TRUE(InterstitialShows());
    // Each ask runs for a second too, so the next one comes 111 seconds after the last and is
    // refused, and the one after it comes at 122 and succeeds.
    Run(110);
    EXPECT_FALSE(InterstitialShows());
    Run(10);
    EXPECT_TRUE(InterstitialShows());
    Run(120);
    DataManager::I().saveData.totalIapPurchased = 1;
    EXPECT_FALSE(InterstitialShows());
}

}  // namespace

}  // namespace vq
