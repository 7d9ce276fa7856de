/*
 * Does calendar arithmetic on a count of ticks that starts at the year 1, going through days since
 * the Unix epoch to use the standard library's calendar. Ticks are clamped to the valid range
 * wherever they are read, so a damaged value acts as the nearest limit. Parse relies on ToString
 * to confirm what it read.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace Ravelnor::Engine {

namespace {

constexpr std::int64_t DaysBeforeUnixEpoch = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

/// Ticks come from saved records, which can hold anything.
std::int64_t inRange(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

int secondOfDay(DateTime time) {
    return static_cast<int>(inRange(time.Ticks) % DateTime::TicksPerDay / DateTime::TicksPerSecond);
}

} // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const DateTime midnight{(date.time_since_epoch().count() + DaysBeforeUnixEpoch) * TicksPerDay};
    return midnight.AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.ends_with('Z'))
        text.remove_suffix(1);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // sscanf needs a terminating null, which a string_view does not promise.
    const std::string terminated(text);
    if (std::sscanf(terminated.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6)
        return std::nullopt;
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    // A day or an hour that does not exist rolls over, and so does not read back the same.
    const DateTime time = From(year, month, day, hour, minute, second);
    // Comparing the text also rejects missing padding and anything after the seconds. 2025-02-30
    // becomes 2 March and so fails.
    return time.ToString() == text ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToString() const {
    const std::chrono::days sinceEpoch(inRange(Ticks) / TicksPerDay - DaysBeforeUnixEpoch);
    const std::chrono::year_month_day date{std::chrono::sys_days(sinceEpoch)};
    const int second = secondOfDay(*this);
    // Second 3725 of the day is written as 01:02:05.
    return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), second / 3600,
                  second / 60 % 60, second % 60);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const std::int64_t ticks = SaturatingCast<std::int64_t>(std::round(seconds * TicksPerSecond));
    // The step is limited before it is added and the sum after, so a huge step ends at the first
    // or last moment.
    return {inRange(inRange(Ticks) + std::clamp(ticks, -MaxTicks, MaxTicks))};
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Negative when the other time is in fact the later one.
    return static_cast<double>(inRange(Ticks) - inRange(earlier.Ticks)) / TicksPerSecond;
}

DateTime DateTime::Date() const {
    return {inRange(Ticks) / TicksPerDay * TicksPerDay};
}

int DateTime::Hour() const {
    return secondOfDay(*this) / 3600;
}

DayOfWeek DateTime::Weekday() const {
    // Day 0 gives 1 for Monday and day 6 gives 0, so the enum has to count from Sunday as 0.
    return static_cast<DayOfWeek>((inRange(Ticks) / TicksPerDay + 1) % 7); // the year 1 began on a Monday
}

} // namespace Ravelnor::Engine
