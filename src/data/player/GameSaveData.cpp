/*
 * Dates a new record: the starter pack from now, the last free casino a year back.
 */
#include "data/player/GameSaveData.h"

#include "data/time/DateTimeHelper.h"

namespace vq {

namespace {

DateTime OneYearBefore(DateTime date) {
    // 29 February 2024 becomes 28 February 2023, since that year has no 29th.
    const bool leapDay = date.Month() == 2 && date.Day() == 29;
    return DateTime::From(date.Year() - 1, date.Month(), leapDay ? 28 : date.Day()) + date.TimeOfDay();
}

}  // namespace

GameSaveData::GameSaveData()
    : lastFreeCasino(OneYearBefore(DateTimeHelper::GetTimeNow())), starterPackTime(DateTimeHelper::GetTimeNow()) {}

}  // namespace vq
