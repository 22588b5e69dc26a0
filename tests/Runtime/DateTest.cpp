#include <gtest/gtest.h>

#include <limits>

#include "Runtime/Date.hpp"

namespace {

TEST(Date, PrintsEveryValueWithinTheRepresentableYears) {
    EXPECT_EQ(rt::Date{0}.iso8601(), "2001-01-01T00:00:00Z");
    EXPECT_EQ(rt::Date{-0.5}.iso8601(), "2000-12-31T23:59:59Z");
    EXPECT_EQ(rt::Date{1e300}.iso8601(), "4001-01-01T00:00:00Z");
    EXPECT_EQ(rt::Date{-1e300}.iso8601(), rt::Date::distantPast().iso8601());
    EXPECT_EQ(rt::Date{std::numeric_limits<double>::quiet_NaN()}.iso8601(), "2001-01-01T00:00:00Z");
    EXPECT_EQ(rt::Date{std::numeric_limits<double>::infinity()}.iso8601(), "4001-01-01T00:00:00Z");
}

}  // namespace
