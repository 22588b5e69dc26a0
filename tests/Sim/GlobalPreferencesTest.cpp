#include <gtest/gtest.h>

#include "Runtime/Files.hpp"
#include "Sim/GlobalPreferences.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

TEST(SimGlobalPreferences, AStoredValueTakesEffectAtTheNextLogin) {
    sim::GlobalPreferences preferences;
    preferences.setValue("NSStatusItemSpacing", rt::json::Value(8));
    EXPECT_EQ(preferences.value("NSStatusItemSpacing"), rt::json::Value(8));
    EXPECT_EQ(preferences.valueInEffect("NSStatusItemSpacing"), std::nullopt);

    preferences.beginLoginSession(rt::WallTime(rt::seconds(100)));
    preferences.setValue("NSStatusItemSpacing", std::nullopt);
    EXPECT_EQ(preferences.value("NSStatusItemSpacing"), std::nullopt);
    EXPECT_EQ(preferences.valueInEffect("NSStatusItemSpacing"), rt::json::Value(8));
    EXPECT_EQ(preferences.operations(),
              (std::vector<std::string>{"set NSStatusItemSpacing 8", "remove NSStatusItemSpacing"}));
}

TEST(SimGlobalPreferences, AFileKeepsTheStoredValuesTheValuesInEffectAndTheSession) {
    testsupport::TemporaryFolder home;
    const auto file = home.path() / "ByHost" / "global.json";
    {
        sim::GlobalPreferences preferences(file);
        preferences.setValue("NSStatusItemSpacing", rt::json::Value(8));
        preferences.beginLoginSession(rt::WallTime(rt::seconds(1'767'000'000.25)));
        preferences.setValue("NSStatusItemSpacing", rt::json::Value(12));
        EXPECT_TRUE(preferences.synchronize());
    }
    sim::GlobalPreferences again(file);
    EXPECT_EQ(again.value("NSStatusItemSpacing"), rt::json::Value(12));
    EXPECT_EQ(again.valueInEffect("NSStatusItemSpacing"), rt::json::Value(8));
    EXPECT_EQ(again.loginSessionStartedAt(), rt::WallTime(rt::seconds(1'767'000'000.25)));
}

TEST(SimGlobalPreferences, AnUnreadableFileIsSetAsideAndTheMacStartsWithoutValues) {
    testsupport::TemporaryFolder home;
    const auto file = home.path() / "global.json";
    for (const char* text : {"{not json", R"({"stored": [1]})", R"({"loginSessionStartedAt": "today"})"}) {
        SCOPED_TRACE(text);
        rt::files::writeAtomically(file, text);
        sim::GlobalPreferences preferences(file);
        EXPECT_EQ(preferences.value("NSStatusItemSpacing"), std::nullopt);
        EXPECT_EQ(preferences.loginSessionStartedAt(), std::nullopt);
        EXPECT_EQ(rt::files::read(std::filesystem::path(file) += ".unreadable"), text);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

}  // namespace
