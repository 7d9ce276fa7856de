/*
 * Converts local time to universal time through the offsets around it, and reads the system's
 * clock and zone.
 */
#include "engine/core/Clock.h"

#include "engine/core/Numbers.h"

#include <chrono>
#include <ctime>

namespace Ravelnor::Engine {

DateTime Clock::ToUtc(DateTime local) const {
    const DateTime byOffsetBefore = local.AddSeconds(-UtcOffsetSeconds(local.AddDays(-1)));
    const DateTime byOffsetAfter = local.AddSeconds(-UtcOffsetSeconds(local.AddDays(1)));
    // The later offset wins only if it alone reads back correctly. If clocks skip from 2:00 to
    // 3:00, neither does for 2:30, and the earlier offset gives 3:30.
    return ToLocal(byOffsetBefore) != local && ToLocal(byOffsetAfter) == local ? byOffsetAfter : byOffsetBefore;
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {DateTime::UnixEpochTicks + sinceEpoch.count()};
}

int SystemClock::UtcOffsetSeconds(DateTime utc) const {
    const auto seconds = SaturatingCast<std::time_t>(utc.SecondsSince({DateTime::UnixEpochTicks}));
    std::tm local{};
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

} // namespace Ravelnor::Engine
