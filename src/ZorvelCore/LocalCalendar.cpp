#include "ZorvelCore/LocalCalendar.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace zorvel {

namespace {

UDate icuDate(rt::Date date) { return date.sinceUnix() * 1000.0; }

std::unique_ptr<icu::Calendar> calendarFor(const LocalCalendar& calendar, rt::Date date) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> made(
        icu::Calendar::createInstance(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZone)),
                                      icu::Locale(calendar.locale.c_str()), status));
    if (U_FAILURE(status)) return nullptr;
    made->setTime(icuDate(date), status);
    return U_FAILURE(status) ? nullptr : std::move(made);
}

// Making a formatter or a pattern generator reads the locale's data, a millisecond or more each, and a clock
// formats its time at every redraw: each is made once per thread (ICU's formatters are not to be shared
// between threads) and kept. The keys are the few locales, zones and patterns a program uses.
using FormatKey = std::tuple<std::string, std::string, std::string>;  // locale, zone, pattern

const icu::SimpleDateFormat* formatFor(const LocalCalendar& calendar, const std::string& pattern) {
    thread_local std::map<FormatKey, std::unique_ptr<icu::SimpleDateFormat>> formats;
    auto [entry, added] = formats.try_emplace(FormatKey{calendar.locale, calendar.timeZone, pattern});
    if (!added) return entry->second.get();
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern),
                                                          icu::Locale(calendar.locale.c_str()), status);
    if (U_FAILURE(status)) return nullptr;
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZone)));
    entry->second = std::move(format);
    return entry->second.get();
}

// The locale's best pattern for a skeleton, as UTF-8; none when the locale has no generator.
std::optional<std::string> bestPattern(const std::string& locale, const std::string& skeleton) {
    thread_local std::map<std::pair<std::string, std::string>, std::optional<std::string>> patterns;
    auto [entry, added] = patterns.try_emplace({locale, skeleton});
    if (!added) return entry->second;
    thread_local std::map<std::string, std::unique_ptr<icu::DateTimePatternGenerator>> generators;
    auto& generator = generators[locale];
    UErrorCode status = U_ZERO_ERROR;
    if (!generator) generator.reset(icu::DateTimePatternGenerator::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status) || !generator) return std::nullopt;
    auto pattern = generator->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string text;
    pattern.toUTF8String(text);
    entry->second = text;
    return text;
}

std::string formatted(const LocalCalendar& calendar, rt::Date date, const std::string& pattern) {
    const auto* format = formatFor(calendar, pattern);
    if (!format) return {};
    icu::UnicodeString text;
    format->format(icuDate(date), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

LocalCalendar LocalCalendar::current() {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    icu::UnicodeString id;
    zone->getID(id);
    std::string zoneId;
    id.toUTF8String(zoneId);
    return {icu::Locale::getDefault().getName(), zoneId};
}

bool LocalCalendar::sameDay(rt::Date a, rt::Date b) const {
    auto first = calendarFor(*this, a);
    auto second = calendarFor(*this, b);
    if (!first || !second) return false;
    UErrorCode status = U_ZERO_ERROR;
    bool same = first->get(UCAL_EXTENDED_YEAR, status) == second->get(UCAL_EXTENDED_YEAR, status) &&
                first->get(UCAL_DAY_OF_YEAR, status) == second->get(UCAL_DAY_OF_YEAR, status);
    return U_SUCCESS(status) && same;
}

rt::Date LocalCalendar::dayBefore(rt::Date date) const {
    auto calendar = calendarFor(*this, date);
    if (!calendar) return rt::Date{date.sinceReference - 86400};
    UErrorCode status = U_ZERO_ERROR;
    calendar->add(UCAL_DATE, -1, status);
    UDate moved = calendar->getTime(status);
    if (U_FAILURE(status)) return rt::Date{date.sinceReference - 86400};
    return rt::Date::fromUnix(moved / 1000.0);
}

std::string LocalCalendar::format(rt::Date date, const std::string& skeleton) const {
    auto pattern = bestPattern(locale, skeleton);
    if (!pattern) return {};
    return formatted(*this, date, *pattern);
}

std::string LocalCalendar::formatPattern(rt::Date date, const std::string& pattern) const {
    return formatted(*this, date, pattern);
}

}  // namespace zorvel
