/*
 * Moves time forward and checks what depends on it: energy refills, countdowns, timer texts, game
 * time and the schedule of device notifications. A test changes the state through User(), lets
 * time pass with Run, Skip or Restart, and compares the result with worked-out values. One
 * parameterized test carries the same timers through a table of changes to the device's clock and
 * zone. Tests that count on reminders call WaitForNotifications() first, because the notification
 * manager is not ready at once.
 */
#include "data/notifications/GameNotificationsManager.h"
#include "data/time/ProfileAssistant.h"
#include "data/time/TrueTime.h"
#include "platform/text/Localization.h"
#include "tests/data/DataTest.h"

namespace vq {
namespace {

using testing::ElementsAre;
using Notifier = GameNotificationsManager;

class TimedState : public DataTest {
protected:
    static LifeSystemTask& Life() { return User().lifeSystem; }
    static std::map<int, Notification>& Schedule() { return Services().notifications.schedule; }
    static int FullEnergyId() { return Notifier::IdOf("Reminder.EnergyFull"); }
    // Before this run CancelAllNotifications() still throws, and after it the schedule is filled.
    void WaitForNotifications() { Run(3.1f); }

    static Notification DueIn(int id, double seconds) {
        Notification notification;
        notification.id = id;
        // Delivery times follow the device's own clock, not TrueTime.
        notification.deliveryTime = ThisDevice().Now().AddSeconds(seconds);
        return notification;
    }
};

TEST_F(TimedState, EnergyRefillsAcrossARestart) {
    Life().AddLife(-10);
    Run(1.1f);
    const DateTime firstPoint = Life().nextLifeTime.value();
    EXPECT_EQ(Life().GetTimer(), "00:02:58");

    // A point takes 3 minutes, so 22.5 minutes hold seven whole steps: 90 becomes 97 and the next
    // point moves on by 7 * 3 = 21 minutes. The half step is kept as well: about 1.5 minutes are
    // left, so a skip of 2 minutes brings point 98.
    Restart(TimeSpan::FromMinutes(22.5));
    EXPECT_EQ(Life().LifeCurrent(), 97);
    EXPECT_EQ(Life().nextLifeTime, firstPoint.AddMinutes(21));
    Skip(TimeSpan::FromMinutes(2));
    EXPECT_EQ(Life().LifeCurrent(), 98);

    Restart(TimeSpan::FromDays(400));
    EXPECT_EQ(Life().LifeCurrent(), 100);
    EXPECT_EQ(Life().GetTimer(), "...");
}

TEST_F(TimedState, SpendingFromFullStartsTheRefillAndTheReminderAtOnce) {
    WaitForNotifications();
    Life().AddLife(-5);
    EXPECT_EQ(Life().nextLifeTime, TrueTime::Now() + LifeSystemTask::cooldownTime);
    // Five points are missing. The first comes at nextLifeTime and the other four take 4 * 3 = 12
    // minutes more.
    EXPECT_EQ(Schedule().at(FullEnergyId()).deliveryTime, Life().nextLifeTime->AddMinutes(12));
}

TEST_F(TimedState, TheFullEnergyReminderComesAndGoes) {
    WaitForNotifications();
    Life().AddLife(-3);
    Run(1.1f);
    EXPECT_EQ(Schedule().at(FullEnergyId()).deliveryTime, Life().nextLifeTime->AddMinutes(6));

    // 97 + 33 = 130: a gain may go past 100, and the surplus stays as it is over the next hour.
    // With nothing left to refill, the reminder is withdrawn.
    Life().AddLife(33);
    EXPECT_FALSE(Schedule().contains(FullEnergyId()));
    Skip(TimeSpan::FromHours(1));
    EXPECT_EQ(Life().LifeCurrent(), 130);
}

TEST_F(TimedState, UnlimitedEnergyCannotBeSpentUntilItEnds) {
    Life().SetUnlimitedLives(0, 45);
    EXPECT_EQ(Life().GetTimer(), "00:45:00");
    Life().AddLife(-5);
    Restart(TimeSpan::FromMinutes(46));
    Run(1.1f);
    // The 45 unlimited minutes have run out after 46, so this fee counts: 100 - 7 = 93.
    Life().AddLife(-7);
    EXPECT_EQ(Life().LifeCurrent(), 93);
}

TEST_F(TimedState, TheClockIgnoresTheDeviceAndPlayTimeStandsStillWhenFrozen) {
    const DateTime start = TrueTime::Now();
    ThisDevice().SetClock(start.AddDays(9));
    Run(2.5f);
    // Scale 0 stops play time but not TrueTime. The clock moves by 2.5 + 2 = 4.5 seconds, while
    // the preference read after Quit() holds 2, the whole seconds of the 2.5 that were played.
    Time().scale = 0;
    Run(2);
    EXPECT_NEAR((TrueTime::Now() - start).TotalSeconds(), 4.5, 0.001);
    host->Quit();
    EXPECT_EQ(Prefs().GetInt("time_get_online_reward"), 2);
}

/// The device's clock or zone changed between runs, and what the timers have left after it, in seconds: the next
/// point of energy, the game day and the doubled-currency sale; none where nothing counts.
struct ClockChange {
    const char* name;
    double firstZone;                                 ///< Hours ahead of universal time.
    std::vector<std::pair<double, double>> restarts;  ///< Hours later on the device's clock, and the zone then.
    int life;
    std::optional<double> energyPoint, day, sale;

    friend void PrintTo(const ClockChange& change, std::ostream* out) { *out << change.name; }
};

class ClockChangeTest : public TimedState, public testing::WithParamInterface<ClockChange> {
protected:
    /// What a start on a sale day does, and what the menu does when it shows.
    void StartSaleAndDay() {
        WaitForNotifications();
        Data().CheckResetNewDay();
        User()._X2SuperSaleSchedule.OnResetTimer();
    }

    static std::optional<double> SecondsLeft(const CountdownTask& task) {
        if (!task.IsCounDown()) return std::nullopt;
        return (*task.ExpiredTime - TrueTime::Now()).TotalSeconds();
    }

    static std::optional<double> SecondsToPoint() {
        if (Life().IsFull()) return std::nullopt;
        return (*Life().nextLifeTime - TrueTime::Now()).TotalSeconds();
    }
};

/// Within the few seconds that the starts take.
MATCHER_P(SecondsNear, expected, "") {
    // Two empty values match, and an empty one does not match a number. The first comparison also
    // ensures that both hold a value before they are dereferenced.
    return arg.has_value() == expected.has_value() && (!arg || std::abs(*arg - *expected) < 10);
}

constexpr double kDay = 86400;
constexpr double kFarFuture = 400 * 24;

// Energy starts at 40, after a fee of 60. Forward: 120 minutes give 120 / 3 = 40 points, so 80,
// with a whole 180 seconds to the next one. A clock set back gives no points and takes none away,
// so ForwardThenBack keeps its 80, and the waits are cut to their full length. After 400 days
// energy is full and no point is pending, while the day and the sale have expired and are started
// anew.
const ClockChange kClockChanges[] = {
    {"Forward", 0, {{2, 0}}, 80, 180, kDay - 7200, kDay - 7200},
    {"Back", 0, {{-48, 0}}, 40, 180, kDay, kDay},
    {"ZoneChange", 0, {{0, 7}}, 40, 180, kDay, kDay},
    {"SummerTimeEnds", 1, {{0, 0}}, 40, 180, kDay, kDay},
    {"FarFuture", 0, {{kFarFuture, 0}}, 100, std::nullopt, kDay, kDay},
    {"BackAgain", 0, {{kFarFuture, 0}, {-kFarFuture, 0}}, 100, std::nullopt, kDay, kDay},
    {"ForwardThenBack", 0, {{2, 0}, {-50, 0}}, 80, 180, kDay, kDay},
};

TEST_P(ClockChangeTest, NoTimerMovesWithTheZoneOrWaitsLongerThanItLasts) {
    const ClockChange& change = GetParam();
    zone = TimeSpan::FromHours(change.firstZone);
    Restart();
    StartSaleAndDay();
    Life().AddLife(-60);
    for (const auto& [hours, nextZone] : change.restarts) {
        zone = TimeSpan::FromHours(nextZone);
        Restart(TimeSpan::FromHours(hours));
        StartSaleAndDay();
    }
    EXPECT_EQ(Life().LifeCurrent(), change.life);
    EXPECT_THAT(SecondsToPoint(), SecondsNear(change.energyPoint)) << "the next point of energy";
    EXPECT_THAT(SecondsLeft(User()._OnedaySchedule), SecondsNear(change.day)) << "the game day";
    EXPECT_THAT(SecondsLeft(User()._X2SuperSaleSchedule), SecondsNear(change.sale)) << "the sale";
    // The reminder of a fee paid now is due on the device's local clock.
    Life().AddLife(-1);
    // From 80, the fee leaves 79 and 21 points missing: one arrives at nextLifeTime and 100 - 80 =
    // 20 follow it, TimeLife minutes apart.
    const DateTime full = Life().nextLifeTime->AddMinutes(LifeSystemTask::TimeLife * (100 - change.life));
    const TimeSpan reminder = *Schedule().at(FullEnergyId()).deliveryTime - ThisDevice().Now();
    EXPECT_NEAR(reminder.TotalSeconds(), (full - TrueTime::Now()).TotalSeconds(), 1);
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockChangeTest, testing::ValuesIn(kClockChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedState, ANewProfileStartsOnlySomeCountdowns) {
    WaitForNotifications();
    // Started before the profile is cleared, so that the "..." below shows ClearData() dropping a
    // running countdown.
    User()._CommonChestSchedule.OnResetTimer();
    ProfileAssistant::ClearData();
    // One second is enough to tell a running timer from a still one: 3 days turn into 2D 23H 59M,
    // and 6 hours into 05:59:59.
    Skip(TimeSpan::FromSeconds(1));
    EXPECT_EQ(User()._EpicChestSchedule.GetTimer(), "2D 23H 59M");
    EXPECT_EQ(User()._OnedaySchedule.GetTimer(), "23H 59M 59S");
    EXPECT_EQ(User()._freeGemSchedule.GetTimer(), "05:59:59");
    EXPECT_EQ(User()._CommonChestSchedule.GetTimer(), "...");
    EXPECT_FALSE(User()._X2SuperSaleSchedule.IsCounDown());
}

TEST_F(TimedState, ARestartedCountdownRemindsOnceAndRunsOut) {
    WaitForNotifications();
    CountdownTask& chest = User()._CommonChestSchedule;
    chest.OnResetTimer();
    EXPECT_EQ(Schedule().at(9).title, "Common Chest FREE!");
    const Notification reminder = Schedule().at(9);
    Skip(TimeSpan::FromHours(1));
    // A second start while the chest counts changes neither its end nor the time of its reminder.
    chest.OnResetTimer();
    EXPECT_EQ(chest.GetTimer(), "23:00:00");
    EXPECT_EQ(Schedule().at(9).deliveryTime, reminder.deliveryTime);

    // With 1 + 23 hours skipped the chest still counts as running; at 25.5 hours it is over. A
    // finished countdown reads 00:00:00, unlike the "..." of one that was cleared.
    Skip(TimeSpan::FromHours(23));
    EXPECT_TRUE(chest.IsCounDown());
    Skip(TimeSpan::FromHours(1.5));
    EXPECT_FALSE(chest.IsCounDown());
    EXPECT_EQ(chest.GetTimer(), "00:00:00");
}

TEST_F(TimedState, TimersHaveFiveFormsAndTheLanguagesUnits) {
    const auto texts = [](double seconds) {
        using enum TimerForm;
        std::vector<std::string> all;
        for (TimerForm form : {WholeHours, HourPart, Letters, Short, Days}) {
            all.push_back(TimerText(TimeSpan::FromSeconds(seconds), form));
        }
        return all;
    };
    // 53 hours, 7 minutes and 30 seconds: WholeHours keeps the 53, while the other forms split off
    // 2 days and leave 5 hours.
    EXPECT_THAT(texts(53 * 3600 + 450),
                ElementsAre("53:07:30", "2D 05:07:30", "2D 05H 07M 30S", "2D 05:07", "2D 05H 07M"));
    EXPECT_THAT(texts(86399), ElementsAre("23:59:59", "23:59:59", "23H 59M 59S", "23:59", "0D 23H 59M"));
    // Below zero, WholeHours and Days give a word and the other three stop at zero.
    EXPECT_THAT(texts(-4000), ElementsAre("Timeup", "00:00:00", "00H 00M 00S", "00:00", "Timeup"));
    Shared<Localization>().SetLanguage("Japan");
    EXPECT_THAT(texts(53 * 3600 + 450),
                ElementsAre("53:07:30", "2日05:07:30", "2日05時間07分30秒", "2日05:07", "2日05時間07分"));
    EXPECT_THAT(texts(-4000), ElementsAre("時間切れ", "00:00:00", "00時間00分00秒", "00:00", "時間切れ"));
    // The language is set on a shared object, so it is put back. EXPECT checks do not leave the
    // test, so this line is reached even after a mismatch.
    Shared<Localization>().SetLanguage("English");
}

TEST_F(TimedState, TheSwitchSilencesAllNotifications) {
    EXPECT_THROW(Notifier::I().CancelAllNotifications(), std::logic_error);
    WaitForNotifications();
    EXPECT_THAT(Schedule(), testing::SizeIs(14));
    EXPECT_EQ(Schedule().at(14).deliveryTime->Date(), ThisDevice().Now().AddDays(14).Date());

    Notifier::I().SetEnableNotification(false);
    User()._X2SuperSaleSchedule.OnResetTimer();
    EXPECT_THAT(Schedule(), testing::IsEmpty());
}

TEST_F(TimedState, QueuedNotificationsAreHandedOverInTheBackgroundAndComeBack) {
    Notifier::I().mode = Notifier::OperatingMode::QueueClearAndReschedule;
    WaitForNotifications();
    Notifier::I().CancelAllNotifications();
    Notifier::I().SendNotification(DueIn(1, 1), true);
    Notifier::I().SendNotification(DueIn(2, 90), true);
    Notifier::I().SendNotification(DueIn(3, 60), false);
    // Two entries share id 4, and the single cancel below removes both.
    for (int sent = 0; sent < 2; ++sent) Notifier::I().SendNotification(DueIn(4, 60), true);
    Notifier::I().CancelNotification(4);
    EXPECT_THAT(Schedule(), testing::IsEmpty());

    host->SetFocus(false);
    // Losing focus hands the queue to the device, without the entry that is due in just one
    // second. Badges follow the delivery time: id 3 is due after 60 seconds and id 2 after 90, so
    // id 2 has badge 2.
    EXPECT_THAT(Schedule(), ElementsAre(testing::Key(2), testing::Key(3)));
    EXPECT_EQ(Schedule().at(2).badgeNumber, 2);
    host->SetFocus(true);
    EXPECT_THAT(Schedule(), testing::IsEmpty());
    // Regaining focus took the entries back. Id 2 was sent with true and is scheduled again; id 3
    // was sent with false and is not.
    host->SetFocus(false);
    EXPECT_THAT(Schedule(), ElementsAre(testing::Key(2)));
}

}  // namespace
}  // namespace vq
