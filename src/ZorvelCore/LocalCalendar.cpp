#include "ZorvelCore/LocalCalendar.hpp"

#include <memory>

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

std::string formatted(const LocalCalendar& calendar, rt::Date date, const icu::UnicodeString& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(pattern, icu::Locale(calendar.locale.c_str()), status);
    if (U_FAILURE(status)) return {};
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZone)));
    icu::UnicodeString text;
    format.format(icuDate(date), text);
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
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) return {};
    auto pattern = generator->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
    if (U_FAILURE(status)) return {};
    return formatted(*this, date, pattern);
}

std::string LocalCalendar::formatPattern(rt::Date date, const std::string& pattern) const {
    return formatted(*this, date, icu::UnicodeString::fromUTF8(pattern));
}

}  // namespace zorvel
