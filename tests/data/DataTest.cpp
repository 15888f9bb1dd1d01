/*
 * Runs the game's data for the tests, through as many starts as a test asks for. The constructor
 * and Restart both end in Start, which builds a Host over the fixture's folders and then runs the
 * start-up chain. The folders belong to the fixture and outlive each host, so what one run stored
 * is there for the next. A fault left in the log fails the test at a restart or at its end.
 */
#include "tests/data/DataTest.h"

#include "data/notifications/GameNotificationsManager.h"
#include "data/time/ProfileAssistant.h"
#include "data/time/TrueTime.h"
#include "shell/services/FirebaseAnalyticsManager.h"

namespace vq {

DataTest::DataTest() {
    Start(HostOptions{}.clock);
}

DataTest::~DataTest() {
    EXPECT_THAT(Shared<Log>().faults, testing::IsEmpty());
}

void DataTest::Start(DateTime clock) {
    HostOptions options;
    options.dataFolder = dataFolder.Path();
    options.extraContent = {content.Path()};
    options.loadsScene = false;
    options.clock = clock;
    options.zone = zone;
    host = std::make_unique<Host>(options);
    Shared<Log>().echo = false;

    started = false;
    ProfileAssistant::I();
    TrueTime::I();
    GameNotificationsManager::I();
    // The player's data loads only once the tables have, so `started` stays false if either stage
    // never calls back.
    ConfigDataManager::I().Init({host.get(), [this] { Data().Init({host.get(), [this] { started = true; }}); }});
    FirebaseAnalyticsManager& analytics = FirebaseAnalyticsManager::I();
    analytics.StartSequence(analytics.OnStartFB());
    host->engine.Step();
}

void DataTest::Restart(TimeSpan later) {
    host->engine.Step();
    EXPECT_THAT(Shared<Log>().faults, testing::IsEmpty());
    // Read while the old host still runs; the sum is local time, which Start expects.
    const DateTime clock = ThisDevice().UtcNow() + later + zone;
    host.reset();
    Start(clock);
}

void DataTest::Run(float seconds) {
    for (int step = 0; step < std::lround(seconds * kStepsPerSecond); ++step) host->engine.Step();
}

void DataTest::ReplaceContent(std::string_view path, std::string_view text) {
    std::filesystem::create_directories((content.Path() / path).parent_path());
    ReplaceFile(content.Path() / path, text);
}

void DataTest::SetHero(int id, int level, int rankUps) {
    Prefs().SetInt(ConfigDataManager::Hero(id).saveKey + "level", level);
    Prefs().SetInt(ConfigDataManager::Hero(id).saveKey + ".rankuped", rankUps);
}

}  // namespace vq
