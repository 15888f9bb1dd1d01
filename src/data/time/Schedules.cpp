/*
 * Describes the countdowns mostly as data: each constructor hands CountdownTask two names, a
 * length, a start kind and, for some, a timer form. Behaviour of their own lies in the OnRestarted
 * overrides, which place reminders through the two helpers at the top. The coin, gem and chest
 * reminders have fixed ids from 8 to 11, while the sale's take theirs from the text key.
 */
#include "data/time/Schedules.h"

#include "data/notifications/GameNotificationsManager.h"
#include "data/player/DailyCounters.h"
#include "data/time/DateTimeHelper.h"
#include "platform/text/Localization.h"

namespace vq {

namespace {

using enum CountdownTask::StartKind;

// Callers give a delay; the moment is worked out here, so the delay counts from the time of this
// call.
void Remind(int id, std::string_view titleKey, std::string_view bodyKey, TimeSpan after) {
    GameNotificationsManager::Remind(id, Localize(titleKey), Localize(bodyKey), DateTimeHelper::GetTimeNow() + after);
}

void RemindOfSale(std::string_view bodyKey, int hours) {
    Remind(GameNotificationsManager::IdOf(bodyKey), "Reminder.SaleTitle", bodyKey, TimeSpan::FromHours(hours));
}

}  // namespace

OnlineRewardSchedule::OnlineRewardSchedule(CurrentUser& user)
    : CountdownTask(user, {"OnlineRewardSchedule", "onlineReward_Element", TimeSpan::FromSeconds(30), Counts}) {}

FreeCoinSchedule::FreeCoinSchedule(CurrentUser& user)
    : CountdownTask(user, {"FreeCoinSchedule", "freeCoinScheduleElement", TimeSpan::FromHours(6), Counts}) {}

void FreeCoinSchedule::OnRestarted() {
    // Takes the countdown's own delay, so a change of the six hours above moves the reminder with
    // it.
    Remind(10, "Reminder.CoinsTitle", "Reminder.Coins", kind.delay);
}

// The coin and gem video countdowns wait half as long as their plain counterparts, 3 hours against
// 6. They start as Saves instead of Counts and place no reminder.
FreeCoinVideoSchedule::FreeCoinVideoSchedule(CurrentUser& user)
    : CountdownTask(user, {"FreeCoinVideoSchedule", "freeCoinVideoScheduleElement", TimeSpan::FromHours(3), Saves}) {}

FreeGemSchedule::FreeGemSchedule(CurrentUser& user)
    : CountdownTask(user, {"FreeGemSchedule", "freeGemScheduleElement", TimeSpan::FromHours(6), Counts}) {}

void FreeGemSchedule::OnRestarted() {
    Remind(11, "Reminder.GemsTitle", "Reminder.Gems", kind.delay);
}

FreeGemVideoSchedule::FreeGemVideoSchedule(CurrentUser& user)
    : CountdownTask(user, {"FreeGemVideoSchedule", "freeGemVideoScheduleElement", TimeSpan::FromHours(3), Saves}) {}

CommonChestSchedule::CommonChestSchedule(CurrentUser& user)
    : CountdownTask(user, {"CommonChestSchedule", "commonChestScheduleElement", TimeSpan::FromDays(1), Saves,
                           TimerForm::HourPart}) {}

void CommonChestSchedule::OnRestarted() {
    // Does not follow kind.delay as the other chest's reminder does: it comes three hours after
    // the restart, while the countdown lasts a day.
    Remind(9, "Reminder.CommonChestTitle", "Reminder.CommonChest", TimeSpan::FromHours(3));
}

EpicChestSchedule::EpicChestSchedule(CurrentUser& user)
    : CountdownTask(
          user, {"EpicChestSchedule", "epicChestScheduleElement", TimeSpan::FromDays(3), Counts, TimerForm::Days}) {}

void EpicChestSchedule::OnRestarted() {
    Remind(8, "Reminder.EpicChestTitle", "Reminder.EpicChest", kind.delay);
}

FreeSpinVideoSchedule::FreeSpinVideoSchedule(CurrentUser& user)
    : CountdownTask(user, {"FreeSpinVideoSchedule", "FreeSpinVideoScheduleElement", TimeSpan::FromMinutes(1), Saves}) {}

OnedaySchedule::OnedaySchedule(CurrentUser& user)
    : CountdownTask(user,
                    {"OnedaySchedule", "OnedayScheduleElement", TimeSpan::FromDays(1), Counts, TimerForm::Letters}) {}

X2SuperSaleSchedule::X2SuperSaleSchedule(CurrentUser& user)
    : CountdownTask(user, {"X2SuperSaleSchedule", "FreeX2SuperSaleScheduleElement", TimeSpan::FromDays(1), Saves}) {}

void X2SuperSaleSchedule::OnRestarted() {
    // Each restart opens a new sale, so the budget starts over with it.
    daily::SuperSaleBudget().Reset();
    // The sale lasts 24 hours, so the gem reminder comes one hour before its end and the coin
    // reminder two hours before.
    RemindOfSale("Reminder.GemSale", 23);
    RemindOfSale("Reminder.CoinSale", 22);
}

SaleHeroSchedule::SaleHeroSchedule(CurrentUser& user)
    : CountdownTask(user,
                    {"SaleHeroSchedule", "HeroSaleScheduleElement", TimeSpan::FromDays(1), Idle, TimerForm::Letters}) {}

}  // namespace vq
