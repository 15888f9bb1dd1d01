/*
 * Exercises the local versions of remote configuration, notifications, analytics and web pages.
 * Each test feeds them files or content, lets simulated time pass where needed, and looks at what
 * subscribers received or what was written to disk. A temporary folder serves as the device's data
 * folder, which keeps the tests apart.
 */
#include "platform/services/local/LocalServices.h"

#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

using testing::ElementsAre;

class LocalServicesTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so the services object is already obtained
    // when the device learns of the folder.
    LocalServicesTest() { ThisDevice().dataFolder = folder.Path(); }

    TemporaryFolder folder;
    LocalServices& services = Shared<LocalServices>();
};

TEST_F(LocalServicesTest, RemoteValuesCountOnceFetchedAndActivated) {
    RemoteConfig& remote = Shared<RemoteConfig>();
    std::vector<FetchStatus> outcomes;
    remote.fetched.Subscribe(&host, [&](FetchStatus status) { outcomes.push_back(status); });
    // The first file is valid and the second is broken JSON, so the outcomes are a success
    // followed by a failure. The failed fetch must not discard the values that the first one
    // brought.
    for (const char* file : {R"({"whole": 7, "text": "8", "half": 1.5, "word": "nan", "on": true})", "{oops"}) {
        ReplaceFile(folder.Path() / LocalRemoteConfig::kFile, file);
        remote.Fetch();
        Step();
    }
    EXPECT_THAT(outcomes, ElementsAre(FetchStatus::Success, FetchStatus::Failure));
    // Fetched values stay invisible until Activate is called.
    EXPECT_FALSE(remote.GetLong("whole"));
    remote.Activate();
    EXPECT_EQ(remote.GetLong("whole"), 7);
    EXPECT_EQ(remote.GetLong("text"), 8);
    EXPECT_EQ(remote.GetDouble("half"), 1.5);
    EXPECT_EQ(remote.GetBool("on"), true);
    // Text that holds a number is converted, as "8" is above, but "nan" is refused and gives no
    // value.
    EXPECT_FALSE(remote.GetDouble("word"));
    EXPECT_FALSE(remote.GetString("missing"));
}

TEST_F(LocalServicesTest, NotificationsAreKeptByIdStoredAndDeliveredOnce) {
    std::vector<std::string> received;
    services.notifications.received.Subscribe(&host, [&](const Notification& due) { received.push_back(due.body); });
    // The second entry reuses id 1 and replaces the first, so "soon" arrives after two seconds and
    // "replaced" never does. Id 3 is cancelled before it is due, and id 2 is still waiting when
    // three seconds have passed.
    for (const auto& [id, body, seconds] :
         {std::tuple{1, "replaced", 1}, {1, "soon", 2}, {2, "late", 60}, {3, "gone", 1}}) {
        Notification notification{.id = id, .body = body, .deliveryTime = ThisDevice().Now().AddSeconds(seconds)};
        services.notifications.Schedule(notification);
    }
    services.notifications.Cancel(3);
    Run(3);
    EXPECT_THAT(received, ElementsAre("soon"));
    EXPECT_THAT(LocalNotifications().schedule,
                ElementsAre(testing::Pair(2, testing::Field(&Notification::body, "late"))));
}

TEST_F(LocalServicesTest, TheAnalyticsFileIsRotatedAtItsLimit) {
    services.analytics.SetCollectionEnabled(true);
    // Writes a little over 1,000,000 bytes in total, as each event carries 10,000 characters of
    // text.
    for (int i = 0; i < 100; ++i) services.analytics.LogEvent({"big", {{"text", std::string(10'000, 'x')}}});
    for (const char* file : {LocalAnalytics::kFile, LocalAnalytics::kOlderFile}) {
        // An event may start just below the limit and run over it, so the bound leaves room for
        // one whole event. file_size throws for a missing file, so this also proves that rotation
        // took place.
        EXPECT_LT(std::filesystem::file_size(folder.Path() / file), LocalAnalytics::kMaxFileSize + 11'000);
    }
}

TEST_F(LocalServicesTest, AnArgumentCannotChangeWhereAPageLeads) {
    AddContent(LocalWebPages::kSettings, R"({"store": "https://example.com/app?id={0}", "social": ""})");
    std::vector<std::string> opened;
    ThisDevice().onOpenUrl.Subscribe(&host, [&](const std::string& url) { opened.push_back(url); });
    // Characters that could end the parameter or start another are percent-encoded: & becomes %26,
    // = becomes %3D, / becomes %2F and the space %20. The dot stays as it is.
    Shared<WebPages>().Open("store", "a.b&c=/ d");
    Shared<WebPages>().Open("social");
    EXPECT_THAT(opened, ElementsAre("https://example.com/app?id=a.b%26c%3D%2F%20d"));
}

}  // namespace
}  // namespace vq
