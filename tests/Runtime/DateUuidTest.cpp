#include <gtest/gtest.h>

#include "Runtime/Date.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/Uuid.hpp"

namespace {

TEST(Date, IsoFormIsWholeSecondsInUtc) {
    struct Row {
        double sinceReference;
        const char* iso;
    } rows[] = {
        {0, "2001-01-01T00:00:00Z"},
        {1.9, "2001-01-01T00:00:01Z"},
        {-0.5, "2000-12-31T23:59:59Z"},
        {820080059, "2026-12-27T16:00:59Z"}, {-13197686400, "1582-10-04T00:00:00Z"},
        {rt::Date::distantPast().sinceReference, "0001-01-01T00:00:00Z"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(rt::Date{row.sinceReference}.iso8601(), row.iso) << row.sinceReference;
    }
}

TEST(Date, ParsesIsoFormsBackAndRejectsOthers) {
    EXPECT_EQ(rt::Date::parseIso8601("2026-12-27T16:00:59Z")->sinceReference, 820080059);
    EXPECT_EQ(rt::Date::parseIso8601("0001-01-01T00:00:00Z"), rt::Date::distantPast());
    EXPECT_EQ(rt::Date::parseIso8601("2001-01-01T01:00:00+01:00")->sinceReference, 0);
    EXPECT_DOUBLE_EQ(rt::Date::parseIso8601("2001-01-01T00:00:00.25Z")->sinceReference, 0.25);
    for (const char* bad : {"", "2026-12-27", "2026-12-27T16:00:59", "2026-13-01T00:00:00Z", "x026-12-27T16:00:59Z",
                            "2026-12-27T16:00:59Zjunk"}) {
        EXPECT_FALSE(rt::Date::parseIso8601(bad).has_value()) << bad;
    }
    EXPECT_EQ(rt::Date::fromUnix(978307200).sinceReference, 0);
}

TEST(Uuid, WritesUpperCaseAndReadsEitherCase) {
    rt::Random random(1);
    auto id = rt::Uuid::random(random);
    std::string text = id.string();
    EXPECT_EQ(text.size(), 36u);
    EXPECT_EQ(text[14], '4');
    for (char c : text) EXPECT_FALSE(c >= 'a' && c <= 'f') << text;
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(rt::Uuid::parse(lower), id);
    EXPECT_EQ(rt::Uuid::parse(text), id);
    EXPECT_FALSE(rt::Uuid::parse("not-a-uuid").has_value());
    EXPECT_FALSE(rt::Uuid::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5FX").has_value());
    EXPECT_FALSE(rt::Uuid::parse("E621E1F8+C36C-495A-93FC-0C247A3E6E5F").has_value());
}

}  // namespace
