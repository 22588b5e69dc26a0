#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class AppModelSearch : public testsupport::ModelFixture {
protected:
    std::vector<std::string> found(const std::string& query) {
        std::vector<std::string> names;
        for (const auto& item : model().searchResults(query)) names.push_back(item.id.bundleID);
        return names;
    }
};

TEST_F(AppModelSearch, AnEmptyQueryListsEveryLiveItemInBarOrder) {
    engine->publish({barItem("com.zeta", Section::shown), barItem("com.ghost", Section::hidden, 0, true),
                     barItem("com.alpha", Section::hidden)});
    start();
    EXPECT_EQ(found(""), (std::vector<std::string>{"com.zeta", "com.alpha"}));
    EXPECT_TRUE(found("ghost").empty());
}

TEST_F(AppModelSearch, AliasesAndSuggestionsFindItemsTheirNamesDoNot) {
    auto calendar = barItem("com.flexibits.fantastical", Section::hidden);
    auto weather = barItem("org.example.weather", Section::hidden);
    weather.id.title = "Forecast";
    engine->publish({weather, calendar});
    start();
    model().setAlias("wx", weather);
    EXPECT_EQ(found("wx"), std::vector<std::string>{"org.example.weather"});
    EXPECT_EQ(found("cal"), std::vector<std::string>{"com.flexibits.fantastical"});  // the table's suggestion
    model().setAlias("   ", weather);
    EXPECT_TRUE(found("wx").empty());
}

// The texts searched are made ready once per item list: a later list or a changed alias must still be seen.
TEST_F(AppModelSearch, ResultsFollowANewItemListAndARenamedAlias) {
    auto weather = barItem("org.example.weather", Section::hidden);
    engine->publish({weather});
    start();
    model().setAlias("wx", weather);
    EXPECT_EQ(found("wx"), std::vector<std::string>{"org.example.weather"});
    model().setAlias("sky", weather);
    EXPECT_TRUE(found("wx").empty());
    EXPECT_EQ(found("sky"), std::vector<std::string>{"org.example.weather"});

    auto renamed = barItem("org.example.weather", Section::hidden);
    renamed.id.title = "Forecast";
    engine->publish({renamed, barItem("com.example.clock", Section::shown)});
    loop.runUntilIdle();
    EXPECT_EQ(found("forecast"), std::vector<std::string>{"org.example.weather"});
    EXPECT_EQ(found("clock"), std::vector<std::string>{"com.example.clock"});
    EXPECT_EQ(found("sky"), std::vector<std::string>{"org.example.weather"});
}

TEST_F(AppModelSearch, EqualScoresKeepTheBarOrder) {
    engine->publish({barItem("com.one.clock", Section::hidden), barItem("com.two.clock", Section::hidden)});
    start();
    EXPECT_EQ(found("clock"), (std::vector<std::string>{"com.one.clock", "com.two.clock"}));
}

TEST_F(AppModelSearch, StaleAccessibilityRowIsClearedOnlyWhenUntrusted) {
    start();
    model().openAccessibilitySettings();
    EXPECT_TRUE(mac->processLauncher->launches().empty());
    EXPECT_TRUE(events("accessibility-row-cleared").empty());
    accessibility->trusted = false;
    mac->processLauncher->answer("/usr/bin/tccutil", platform::ProcessOutcome{0, ""});
    model().openAccessibilitySettings();
    ASSERT_EQ(mac->processLauncher->launches().size(), 1u);
    EXPECT_EQ(mac->processLauncher->launches()[0].arguments,
              (std::vector<std::string>{"reset", "Accessibility", "com.tamblewick.zorvel"}));
    ASSERT_EQ(events("accessibility-row-cleared").size(), 1u);
    EXPECT_EQ(events("accessibility-row-cleared")[0]["status"], "0");
    EXPECT_EQ(accessibility->prompts, 2);
    EXPECT_EQ(mac->openedUrls->urls(),
              std::vector<std::string>(2, "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"));
    EXPECT_TRUE(model().needsAccessibility() == false);  // only refresh() reads the trust again
    model().refresh();
    EXPECT_TRUE(model().needsAccessibility());
}

}  // namespace
}  // namespace zorvel
