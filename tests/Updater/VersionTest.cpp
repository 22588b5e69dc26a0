#include <gtest/gtest.h>

#include "Updater/FeedItem.hpp"
#include "Updater/Version.hpp"

namespace {

using updater::compareVersions;

struct Order {
    const char* older;
    const char* newer;
};

TEST(VersionTest, OrdersReleasesPreReleasesAndNumbers) {
    const Order rows[] = {
        {"1.9", "1.10"},     {"1.0", "1.0.1"},     {"1.0b1", "1.0"},    {"1.0-beta", "1.0"},  {"1.0a2", "1.0b1"},
        {"1.0b2", "1.0b10"}, {"1.0b1", "1.0.0.1"}, {"", "0"},           {"0", "0.0.1"},       {"2", "10"},
        {"1.0rc1", "1.0.1"}, {"9", "10.0b1"},      {"1.0.0b", "1.0.0"}, {"1.2", "1.10.1"},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(compareVersions(row.older, row.newer) < 0) << row.older << " < " << row.newer;
        EXPECT_TRUE(compareVersions(row.newer, row.older) > 0) << row.newer << " > " << row.older;
    }
}

TEST(VersionTest, TreatsTrailingZerosLeadingZerosAndCaseAsEqual) {
    const Order rows[] = {{"1.0", "1.0.0"}, {"1", "1.0.0.0"}, {"1.02", "1.2"}, {"1.0B1", "1.0b1"}, {"", ""},
                          {"1-0", "1.0"}};
    for (const auto& row : rows) EXPECT_TRUE(compareVersions(row.older, row.newer) == 0) << row.older << " = " << row.newer;
}

TEST(VersionTest, NumbersLongerThanAnIntegerStillCompare) {
    EXPECT_TRUE(compareVersions("1.99999999999999999999", "1.100000000000000000000") < 0);
}

TEST(VersionTest, ItemsTestTheRunningSystemAgainstTheirBounds) {
    updater::FeedItem item;
    platform::OperatingSystemVersion running{15, 3, 0};
    EXPECT_TRUE(item.passesMinimumSystemVersion(running));
    EXPECT_TRUE(item.passesMaximumSystemVersion(running));
    item.minimumSystemVersion = "15.3";
    item.maximumSystemVersion = "15.3.0";
    EXPECT_TRUE(item.passesMinimumSystemVersion(running));
    EXPECT_TRUE(item.passesMaximumSystemVersion(running));
    item.minimumSystemVersion = "15.4";
    item.maximumSystemVersion = "15.2.9";
    EXPECT_FALSE(item.passesMinimumSystemVersion(running));
    EXPECT_FALSE(item.passesMaximumSystemVersion(running));
}

}  // namespace
