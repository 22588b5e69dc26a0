#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Time.hpp"

namespace rt {

// A moment as the system stores it: seconds since 1 January 2001, 00:00:00 UTC (the reference date).
struct Date {
    double sinceReference = 0;

    static constexpr double referenceToUnix = 978307200.0;  // seconds from 1970 to 2001

    static Date fromUnix(double secondsSince1970) { return Date{secondsSince1970 - referenceToUnix}; }
    static Date fromWallTime(WallTime t);
    // 1 January of year 1, 00:00:00 UTC: older than anything real, and still representable in every form.
    static Date distantPast() { return Date{-63114076800.0}; }

    double sinceUnix() const { return sinceReference + referenceToUnix; }

    // 1 January 4001, 00:00:00 UTC: later than anything real.
    static Date distantFuture() { return Date{63113904000.0}; }

    // "2026-12-27T16:20:59Z": whole seconds (truncated towards the past), always UTC. Moments outside
    // distantPast...distantFuture print as those bounds, and a value that is not a number as the reference date.
    std::string iso8601() const;
    // Reads the form above (a fraction of a second and "+hh:mm" offsets are accepted as well).
    static std::optional<Date> parseIso8601(std::string_view text);
    // A calendar date and time of day at a UTC offset (seconds east), the calendar as the platform's.
    static Date fromCalendar(int year, unsigned month, unsigned day, int hour, int minute, int second,
                             int offsetSeconds = 0);

    friend auto operator<=>(const Date&, const Date&) = default;
};

}  // namespace rt
