#include <gtest/gtest.h>

#include "ZorvelCore/UpdateStatus.hpp"

namespace zorvel {
namespace {

using Availability = UpdateAvailability;

TEST(UpdateStatusTest, MenuRowAndSymbolFollowTheAvailability) {
    EXPECT_EQ(Availability::available("1.2").menuRow(),
              (Availability::MenuRow{"v1.2 Available", "Click to learn more…"}));
    EXPECT_FALSE(Availability::unknown().menuRow());
    EXPECT_FALSE(Availability::upToDate().menuRow());
    EXPECT_EQ(Availability::available("1.2").offered(), "1.2");
    EXPECT_FALSE(Availability::upToDate().offered());
    EXPECT_EQ(Availability::available("1.2").symbol(), "arrow.down.circle");
    EXPECT_EQ(Availability::unknown().symbol(), "arrow.triangle.2.circlepath");
    EXPECT_EQ(Availability::upToDate().symbol(), "checkmark.circle");
}

TEST(UpdateStatusTest, AVersionFromTheFeedCannotTurnItsSentenceAround) {
    const auto offered = Availability::available("\u05D2\u05E8\u05E1\u05D4\u202E");
    const std::string tag = "v\u2068\u05D2\u05E8\u05E1\u05D4\u202E\u2069";
    const std::pair<std::string, std::string> rows[] = {
        {offered.menuRow().value_or(Availability::MenuRow{}).title, tag + " Available"},
        {offered.statusLine(false, false, true), tag + " is available."},
    };
    for (const auto& [made, expected] : rows) EXPECT_EQ(made, expected);
    EXPECT_EQ(offered.offered(), "\u05D2\u05E8\u05E1\u05D4\u202E");
}

TEST(UpdateStatusTest, StatusLineTakesTheFirstRuleThatApplies) {
    struct Row {
        Availability value;
        bool checking, failed, everChecked;
        const char* line;
    };
    const Row rows[] = {
        {Availability::available("1.2"), true, true, true, "Checking…"},
        {Availability::upToDate(), true, false, false, "Checking…"},
        {Availability::unknown(), true, true, false, "Checking…"},
        {Availability::available("1.2"), false, true, true, "v1.2 is available."},
        {Availability::upToDate(), false, true, true, "You're up to date."},
        {Availability::unknown(), false, true, true, "The update server could not be reached."},
        {Availability::unknown(), false, false, true, "Not checked since Zorvel opened."},
        {Availability::unknown(), false, false, false, "Not checked yet."},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.value.statusLine(row.checking, row.failed, row.everChecked), row.line) << row.line;
}

TEST(UpdateStatusTest, LastCheckLineNamesTheDayInTheCalendarsZone) {
    const LocalCalendar berlin{"en_US", "Europe/Berlin"};
    // Now: Tuesday 5 January 2027, 10:00 in Berlin.
    const auto now = rt::Date::fromCalendar(2027, 1, 5, 9, 0, 0);
    auto at = [](unsigned month, unsigned day, int hour, int minute) {
        return rt::Date::fromCalendar(2027, month, day, hour, minute, 0, 3600);  // Berlin wall time
    };
    auto yearAgo = rt::Date::fromCalendar(2026, 1, 5, 14, 7, 0, 3600);
    struct Row {
        std::optional<rt::Date> date;
        const char* line;
    };
    const Row rows[] = {
        {std::nullopt, "Never checked"},
        {at(1, 5, 0, 1), "Last check: Today, 12:01\u202FAM"},
        {at(1, 5, 15, 7), "Last check: Today, 3:07\u202FPM"},  // later than now, the same day
        {at(1, 4, 23, 59), "Last check: Yesterday, 11:59\u202FPM"},
        {at(1, 3, 23, 59), "Last check: Jan 3, 11:59\u202FPM"},  // under 48 hours, two days back
        {at(1, 6, 8, 0), "Last check: Jan 6, 8:00\u202FAM"},     // a later day
        {yearAgo, "Last check: Jan 5, 2:07\u202FPM"},
    };
    for (const auto& row : rows) EXPECT_EQ(Availability::lastCheckLine(row.date, now, berlin), row.line) << row.line;

    // The same moment is another day in another zone.
    const LocalCalendar tokyo{"en_US", "Asia/Tokyo"};
    EXPECT_EQ(Availability::lastCheckLine(at(1, 4, 23, 59), now, tokyo), "Last check: Today, 7:59\u202FAM");
    const LocalCalendar london{"en_GB", "Europe/London"};
    EXPECT_EQ(Availability::lastCheckLine(at(1, 4, 23, 59), now, london), "Last check: Yesterday, 22:59");
}

TEST(UpdateStatusTest, StatusesDifferInAnyField) {
    UpdateStatus a;
    UpdateStatus b;
    EXPECT_EQ(a, b);
    b.lastChecked = rt::Date{0};
    EXPECT_NE(a, b);
    EXPECT_NE(Availability::available("1.1"), Availability::available("1.2"));
}

}  // namespace
}  // namespace zorvel
