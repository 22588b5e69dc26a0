#pragma once

#include <string>

#include "Runtime/Date.hpp"

namespace zorvel {

// The calendar, locale and time zone that texts about dates follow: the person's own, or fixed ones in tests.
struct LocalCalendar {
    std::string locale;    // an ICU locale ("en_US")
    std::string timeZone;  // an IANA zone ("Europe/Berlin")

    // The process's own locale and zone.
    static LocalCalendar current();

    // Whether two moments fall on the same day here.
    bool sameDay(rt::Date a, rt::Date b) const;
    // The moment one calendar day before (the same time of day where the day has it).
    rt::Date dayBefore(rt::Date date) const;
    // The date formatted with the locale's best pattern for a skeleton ("jm" for hours and minutes, "MMMd").
    std::string format(rt::Date date, const std::string& skeleton) const;
    // The date formatted with a fixed pattern ("MMM d, yyyy"), the locale's names and digits.
    std::string formatPattern(rt::Date date, const std::string& pattern) const;
};

}  // namespace zorvel
