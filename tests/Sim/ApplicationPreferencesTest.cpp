#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Files.hpp"
#include "Sim/ApplicationPreferences.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using Value = platform::PreferenceValue;

struct SimApplicationPreferences : ::testing::Test {
    testsupport::TemporaryFolder home;
    sim::ApplicationPreferences preferences{home.path()};

    void writeDomain(const std::string& application, const std::string& json) {
        std::filesystem::create_directories(home.path() / "Library/Preferences");
        rt::files::writeAtomically(home.path() / "Library/Preferences" / (application + ".json"), json);
    }
};

TEST_F(SimApplicationPreferences, KindsOutlastTheProcessAndCopiesKeepThem) {
    preferences.setValue("com.a", "stamp", rt::Date{42.25});
    preferences.setValue("com.a", "blob", Value::Data{0xDE, 0xAD});
    preferences.setValue("com.a", "whole", 2.0);
    preferences.setValue("com.a", "odd", std::nan(""));

    sim::ApplicationPreferences later(home.path());  // another process on the same Mac
    EXPECT_EQ(later.value("com.a", "stamp"), Value(rt::Date{42.25}));
    EXPECT_EQ(later.value("com.a", "blob"), Value(Value::Data{0xDE, 0xAD}));
    EXPECT_EQ(later.value("com.a", "whole"), Value(2.0));
    ASSERT_TRUE(later.value("com.a", "odd"));
    EXPECT_TRUE(std::isnan(*later.value("com.a", "odd")->as<double>()));

    EXPECT_TRUE(later.copyValue("blob", "com.a", "com.b"));
    EXPECT_EQ(preferences.value("com.b", "blob"), Value(Value::Data{0xDE, 0xAD}));
    EXPECT_FALSE(later.copyValue("missing", "com.a", "com.b"));
    EXPECT_EQ(preferences.keys("com.b"), (std::vector<std::string>{"blob"}));
    EXPECT_FALSE(preferences.keys("com.none"));
}

TEST_F(SimApplicationPreferences, UntaggedValuesReadAsTheNearestKindAndBadTagsAsNothing) {
    writeDomain("com.old",
                R"({"flag": true, "count": 3, "ratio": 1.5, "name": "x", "list": [1, "a"], "table": {"k": 2},
                    "badData": {"data": "xyz"}, "badKind": {"integer": "3"}, "nothing": null})");
    EXPECT_EQ(preferences.value("com.old", "flag"), Value(true));
    EXPECT_EQ(preferences.value("com.old", "count"), Value(3));
    EXPECT_EQ(preferences.value("com.old", "ratio"), Value(1.5));
    EXPECT_EQ(preferences.value("com.old", "name"), Value("x"));
    EXPECT_EQ(preferences.value("com.old", "list"), Value(Value::Array{1, "a"}));
    EXPECT_EQ(preferences.value("com.old", "table"), Value(Value::Dictionary{{"k", 2}}));
    for (const char* key : {"badData", "badKind", "nothing"}) EXPECT_FALSE(preferences.value("com.old", key)) << key;
    EXPECT_FALSE(preferences.copyValue("badData", "com.old", "com.new"));
    EXPECT_EQ(preferences.keys("com.old")->size(), 9u);
}

}  // namespace
