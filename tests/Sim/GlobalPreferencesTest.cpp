#include <gtest/gtest.h>

#include "Sim/GlobalPreferences.hpp"

namespace {

TEST(SimGlobalPreferences, AStoredValueTakesEffectAtTheNextLogin) {
    sim::GlobalPreferences preferences;
    preferences.setValue("NSStatusItemSpacing", rt::json::Value(8));
    EXPECT_EQ(preferences.value("NSStatusItemSpacing"), rt::json::Value(8));
    EXPECT_EQ(preferences.valueInEffect("NSStatusItemSpacing"), std::nullopt);

    preferences.beginLoginSession();
    preferences.setValue("NSStatusItemSpacing", std::nullopt);
    EXPECT_EQ(preferences.value("NSStatusItemSpacing"), std::nullopt);
    EXPECT_EQ(preferences.valueInEffect("NSStatusItemSpacing"), rt::json::Value(8));
    EXPECT_EQ(preferences.operations(),
              (std::vector<std::string>{"set NSStatusItemSpacing 8", "remove NSStatusItemSpacing"}));
}

}  // namespace
