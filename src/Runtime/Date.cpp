#include "Runtime/Date.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "Runtime/FalseWarnings.hpp"

namespace rt {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// Like the platform's calendar, dates before the Gregorian reform (15 October 1582) are Julian, so the distant
// past reads as 1 January of year 1.
constexpr std::int64_t gregorianReformDay = -141427;  // 1582-10-15 in days since 1970
constexpr std::int64_t julianDayOf1970 = 2440588;

void julianFromDays(std::int64_t days, std::int64_t& y, unsigned& m, unsigned& d) {
    const std::int64_t c = days + julianDayOf1970 + 32082;
    const std::int64_t dd = (4 * c + 3) / 1461;
    const std::int64_t e = c - 1461 * dd / 4;
    const std::int64_t mm = (5 * e + 2) / 153;
    d = static_cast<unsigned>(e - (153 * mm + 2) / 5 + 1);
    m = static_cast<unsigned>(mm + 3 - 12 * (mm / 10));
    y = dd - 4800 + mm / 10;
}

std::int64_t daysFromJulian(std::int64_t year, unsigned month, unsigned day) {
    const std::int64_t a = (14 - month) / 12;
    const std::int64_t y = year + 4800 - a;
    const std::int64_t m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083 - julianDayOf1970;
}

void calendarFromDays(std::int64_t days, std::int64_t& y, unsigned& m, unsigned& d) {
    if (days < gregorianReformDay) {
        julianFromDays(days, y, m, d);
    } else {
        civilFromDays(days, y, m, d);
    }
}

std::int64_t daysFromCalendar(std::int64_t y, unsigned m, unsigned d) {
    std::int64_t gregorian = daysFromCivil(y, m, d);
    return gregorian < gregorianReformDay ? daysFromJulian(y, m, d) : gregorian;
}

bool readDigits(std::string_view text, std::size_t& pos, std::size_t count, int& out) {
    if (pos + count > text.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

Date Date::fromWallTime(WallTime t) { return fromUnix(std::chrono::duration<double>(t.time_since_epoch()).count()); }

std::string Date::iso8601() const {
    const double clamped = std::isnan(sinceReference)
                               ? 0.0
                               : std::clamp(sinceReference, distantPast().sinceReference,
                                            distantFuture().sinceReference);
    const auto unixSeconds = static_cast<std::int64_t>(std::floor(clamped + referenceToUnix));
    std::int64_t days = unixSeconds >= 0 ? unixSeconds / 86400 : (unixSeconds - 86399) / 86400;
    std::int64_t secondsOfDay = unixSeconds - days * 86400;
    std::int64_t y;
    unsigned m, d;
    calendarFromDays(days, y, m, d);
    char buffer[40];
    // GCC 12 cannot see that the hours, minutes and seconds have two digits (a false -Wformat-truncation).
    RT_GCC_FALSE_WARNING_OFF("-Wformat-truncation")
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ", static_cast<long long>(y), m, d,
                  static_cast<long long>(secondsOfDay / 3600), static_cast<long long>(secondsOfDay / 60 % 60),
                  static_cast<long long>(secondsOfDay % 60));
    RT_GCC_FALSE_WARNING_ON
    return buffer;
}

std::optional<Date> Date::parseIso8601(std::string_view text) {
    std::size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!readDigits(text, pos, 4, year) || !expect(text, pos, '-') || !readDigits(text, pos, 2, month) ||
        !expect(text, pos, '-') || !readDigits(text, pos, 2, day) || !expect(text, pos, 'T') ||
        !readDigits(text, pos, 2, hour) || !expect(text, pos, ':') || !readDigits(text, pos, 2, minute) ||
        !expect(text, pos, ':') || !readDigits(text, pos, 2, second))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    double fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        double scale = 0.1;
        std::size_t start = pos;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            fraction += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
        if (pos == start) return std::nullopt;
    }
    int offsetSeconds = 0;
    if (expect(text, pos, 'Z')) {
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int oh, om;
        if (!readDigits(text, pos, 2, oh) || !expect(text, pos, ':') || !readDigits(text, pos, 2, om))
            return std::nullopt;
        offsetSeconds = sign * (oh * 3600 + om * 60);
    } else {
        return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    auto whole = fromCalendar(year, static_cast<unsigned>(month), static_cast<unsigned>(day), hour, minute, second,
                              offsetSeconds);
    return Date{whole.sinceReference + fraction};
}

Date Date::fromCalendar(int year, unsigned month, unsigned day, int hour, int minute, int second,
                        int offsetSeconds) {
    std::int64_t days = daysFromCalendar(year, month, day);
    return fromUnix(static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second - offsetSeconds));
}

}  // namespace rt
