/*
 * Converts between calendar dates, ISO 8601 text and tick counts. Calendar fields come from
 * std::chrono, with days counted from kFirstDay, and parsing checks the shape of the text before
 * it converts digits. Sums of spans stop at kLongestSpan in either direction, and sums of dates at
 * the ends of the calendar.
 */
#include "platform/device/DateTime.h"

#include <chrono>

namespace vq {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// About 6.3e18, which fits an int64 (9.2e18) and is enough to carry a date from one end of the
// calendar past the other.
constexpr std::int64_t kLongestSpan = 2 * DateTime::kMaxTicks;
constexpr std::string_view kDigits = "0123456789";

// After an overflow the wrapped ticks mean nothing, so the left operand's sign decides the limit.
// That is enough: a sum overflows only when both signs agree, a difference only when they differ.
TimeSpan Saturated(bool overflowed, std::int64_t ticks, bool negative) {
    if (overflowed) return {negative ? -kLongestSpan : kLongestSpan};
    return {std::clamp(ticks, -kLongestSpan, kLongestSpan)};
}

chrono::year_month_day Calendar(DateTime time) {
    return kFirstDay + chrono::days(TimeSpan{time.ticks}.Days());
}

/// Whether the text has this shape, in which a 0 stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    // The lengths must match as well, so a text that substr cut short is refused here, before
    // Digits reads it.
    return std::ranges::equal(text, shape,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

// Checks nothing itself: callers pass digits only, at most seven, which fit an int.
int Digits(std::string_view text) {
    return std::accumulate(text.begin(), text.end(), 0, [](int sum, char c) { return sum * 10 + (c - '0'); });
}

/// Reads "T12:00:00.25+07:00".
std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
    if (text.empty()) return TimeSpan{};
    if (!HasShape(text.substr(0, 9), "T00:00:00")) return {};
    const int hour = Digits(text.substr(1, 2)), minute = Digits(text.substr(4, 2)), second = Digits(text.substr(7, 2));
    if (hour > 23 || minute > 59 || second > 59) return {};
    text.remove_prefix(9);

    std::string fraction;
    if (text.starts_with('.')) {
        fraction = text.substr(1, text.find_first_not_of(kDigits, 1) - 1);
        text.remove_prefix(fraction.size() + 1);
    }
    // Seven digits count whole ticks: "25" becomes "2500000", a quarter of a second. Digits past
    // the seventh are cut off, not rounded.
    fraction.resize(7, '0');
    if (!text.empty() && text != "Z" && !HasShape(text, "+00:00") && !HasShape(text, "-00:00")) return {};
    return TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second) + TimeSpan{Digits(fraction)};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN would slip through the clamp, since its comparisons are all false.
    if (std::isnan(seconds)) return {};
    return {std::llround(std::clamp<double>(seconds * kTicksPerSecond, -kLongestSpan, kLongestSpan))};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    const bool overflowed = __builtin_add_overflow(ticks, other.ticks, &sum);
    return Saturated(overflowed, sum, ticks < 0);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    const bool overflowed = __builtin_sub_overflow(ticks, other.ticks, &difference);
    return Saturated(overflowed, difference, ticks < 0);
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    return DateTime{(date - kFirstDay).count() * TimeSpan::kTicksPerDay}.AddSeconds(hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return {};
    return DateTime{ticks};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!HasShape(text.substr(0, 10), "0000-00-00")) return {};
    const int year = Digits(text.substr(0, 4)), month = Digits(text.substr(5, 2)), day = Digits(text.substr(8, 2));
    const auto timeOfDay = ParseTimeOfDay(text.substr(10));
    // chrono accepts a year 0, which lies before kFirstDay, so it is refused separately. ok()
    // knows leap years: 2027-02-29 gives nothing.
    if (year == 0 || !(chrono::year(year) / month / day).ok() || !timeOfDay) return {};
    return From(year, month, day) + *timeOfDay;
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), time.Hours(),
                                   time.Minutes(), time.Seconds(), ticks % TimeSpan::kTicksPerSecond);
    // The fraction has seven digits at this point, so the trim cannot reach the seconds:
    // ".2500000" becomes ".25", and ".0000000" a bare point, which is removed next.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - From(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // A date pushed before year 1 stops at tick 0, so adding the same span back does not restore
    // it.
    return {std::clamp<std::int64_t>((TimeSpan{ticks} + span).ticks, 0, kMaxTicks)};
}

}  // namespace vq
