#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ravelnor::Engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time, in ticks of 100 nanoseconds since the start of the year 1. Whether it is universal or local time
/// is for its holder to know. Tick 0 means "not set". Arithmetic saturates at the years 1 and 9999.
struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr std::int64_t UnixEpochTicks = 719'162 * TicksPerDay;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    std::int64_t Ticks = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "2026-03-03T10:00:00", with or without a closing "Z".
    static std::optional<DateTime> Parse(std::string_view text);

    /// "2026-03-03T10:00:00".
    std::string ToString() const;

    bool IsSet() const { return Ticks != 0; }
    bool IsInRange() const { return Ticks >= 0 && Ticks <= MaxTicks; }

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }

    /// Negative when the other one is later.
    double SecondsSince(DateTime earlier) const;

    /// The midnight at which this day began.
    DateTime Date() const;
    int Hour() const;
    DayOfWeek Weekday() const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace Ravelnor::Engine
