/*
 * Checks DateTime's calendar arithmetic, its text form in both directions, and its behaviour at
 * the ends of its range.
 */
#include "platform/device/DateTime.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(DateTimeTest, CountsFromTheYearOne) {
    EXPECT_EQ(DateTime::From(1970, 1, 1).ticks, 621'355'968'000'000'000);
    // 23:00 plus an hour and a half crosses midnight into 29 February, day 31 + 29 = 60.
    const DateTime leapDay = DateTime::From(2028, 2, 28, 23).AddHours(1.5);
    EXPECT_EQ(leapDay.ToString(), "2028-02-29T00:30:00");
    EXPECT_EQ(leapDay.Weekday(), DayOfWeek::Tuesday);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
}

TEST(DateTimeTest, TextKeepsEveryTick) {
    for (const char* text : {"0001-01-01T00:00:00", "2027-01-05T12:00:10.05", "9999-12-31T23:59:59.9999999"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    // The offset is accepted but not applied: noon at +07:00 reads as plain noon.
    EXPECT_EQ(DateTime::Parse("2027-01-05T12:00:00.0+07:00"), DateTime::From(2027, 1, 5, 12));
    for (const char* text : {"", "2027-02-29", "0000-01-01", "2027-01-05T24:00:00", "2027-01-05T12:00:00x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, WildValuesSaturate) {
    const DateTime now = DateTime::From(2027, 1, 5);
    EXPECT_EQ(now.AddDays(1e300).ticks, DateTime::kMaxTicks);
    EXPECT_EQ(now.AddDays(-1e300).ticks, 0);
    // A plain subtraction of INT64_MIN from a positive count would overflow, so the difference has
    // to be clamped to stay positive.
    EXPECT_GT((now - DateTime{INT64_MIN}).ticks, 0);
    EXPECT_FALSE(DateTime::FromTicks(-1));
}

}  // namespace
}  // namespace vq
