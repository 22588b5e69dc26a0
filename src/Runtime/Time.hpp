#pragma once

#include <chrono>
#include <cstdint>

namespace rt {

// Durations are nanoseconds throughout; helpers convert from the seconds the design speaks in.
using Duration = std::chrono::nanoseconds;

// The loop's monotonic clock. Its epoch is the loop's own start, so virtual and real loops share one type.
struct MonotonicClock {
    using duration = Duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<MonotonicClock, duration>;
    static constexpr bool is_steady = true;
};
using MonoTime = MonotonicClock::time_point;

// Wall time, as the system clock counts it (seconds since 1970, UTC).
using WallTime = std::chrono::sys_time<Duration>;

// The longest time rt::seconds gives: a century, so that a clock reading plus it still fits.
inline constexpr double maxSeconds = 100.0 * 365.25 * 24 * 3600;

// Saturates at ±maxSeconds instead of overflowing (a huge wait would otherwise end at once); NaN is no time.
constexpr Duration seconds(double s) {
    if (!(s == s)) return Duration::zero();
    const double clamped = s > maxSeconds ? maxSeconds : (s < -maxSeconds ? -maxSeconds : s);
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(clamped));
}
constexpr Duration milliseconds(std::int64_t ms) { return std::chrono::milliseconds(ms); }
constexpr Duration microseconds(std::int64_t us) { return std::chrono::microseconds(us); }

constexpr double toSeconds(Duration d) { return std::chrono::duration<double>(d).count(); }
constexpr std::int64_t toMilliseconds(Duration d) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

}  // namespace rt
