#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class AppModelReveal : public testsupport::ModelFixture {};

std::vector<std::string> names(const std::vector<MenuBarItem>& items) {
    std::vector<std::string> result;
    for (const auto& item : items) result.push_back(item.id.bundleID);
    return result;
}

TEST_F(AppModelReveal, EachOperationMakesExactlyOneEngineCall) {
    start();
    clearCalls();
    model().revealHidden();
    model().hideHidden();
    model().toggleReveal();
    model().toggleReveal();
    model().retryHiding();
    EXPECT_TRUE(engine->calls.empty());  // every call runs after the operation returned
    loop.runUntilIdle();
    EXPECT_EQ(engine->calls, (std::vector<std::string>{"reveal true", "reveal false", "toggle hidden",
                                                       "toggle hidden", "retryHiding"}));
}

TEST_F(AppModelReveal, SecondaryBarListsLiveHiddenItemsLeftToRightAndKeepsItsLanesOnRepublish) {
    engine->icon = platform::Rect::make(900, 0, 24, 24);
    engine->publish({barItem("com.always", Section::alwaysHidden, 50), barItem("com.second", Section::hidden, 100),
                     barItem("com.first", Section::hidden, 100), barItem("com.left", Section::hidden, 20),
                     barItem("com.dormant", Section::hidden, 10, true), barItem("com.shown", Section::shown, 5)});
    start();

    model().toggleSecondaryBar(true);
    EXPECT_TRUE(secondaryBar->visible);
    EXPECT_EQ(names(secondaryBar->shown), (std::vector<std::string>{"com.left", "com.always", "com.second", "com.first"}));
    EXPECT_EQ(secondaryBar->shownUnder, engine->icon);

    engine->publish({barItem("com.always", Section::alwaysHidden, 50), barItem("com.new", Section::hidden, 70)});
    loop.runUntilIdle();
    EXPECT_EQ(names(secondaryBar->shown), (std::vector<std::string>{"com.always", "com.new"}));

    model().toggleSecondaryBar(true);
    EXPECT_FALSE(secondaryBar->visible);
    EXPECT_EQ(secondaryBar->orderedOut, 1);
    EXPECT_EQ(secondaryBar->monitorsRemoved, 1);
    EXPECT_EQ(secondaryBar->stateWrites, std::vector<std::size_t>{0});
    const int shows = secondaryBar->showCount;
    engine->publish({});
    loop.runUntilIdle();
    EXPECT_EQ(secondaryBar->showCount, shows);  // a closed bar is not refreshed
}

TEST_F(AppModelReveal, TurningTheSecondaryBarOffClosesItAndOnShowsNothing) {
    start();
    testsupport::SignalCounter settingsChanged(model(), &AppModel::settingsChanged);
    model().setSecondaryBarEnabled(true);
    EXPECT_EQ(secondaryBar->showCount, 0);
    model().toggleSecondaryBar(false);
    model().setSecondaryBarEnabled(false);
    EXPECT_FALSE(secondaryBar->visible);
    EXPECT_EQ(secondaryBar->stateWrites, std::vector<std::size_t>{0});
    EXPECT_FALSE(model().secondaryBarEnabled());
    EXPECT_EQ(settingsChanged.count, 2);
}

TEST_F(AppModelReveal, ClickPhrasesFollowWhatTheIconClickOpens) {
    start();
    EXPECT_EQ(model().revealClickPhrase(), "right-click");
    EXPECT_EQ(model().menuClickPhrase(), "click");
    model().setIconClickOpensMenu(false);
    EXPECT_EQ(model().revealClickPhrase(), "click");
    EXPECT_EQ(model().menuClickPhrase(), "right-click");
}

TEST_F(AppModelReveal, HoverAndScrollSettersKeepTheGesturesInStep) {
    start();
    model().setRevealOnHover(true);
    model().setRevealOnScroll(true);
    EXPECT_EQ(gestures->updates.back(), std::make_pair(true, true));
    EXPECT_EQ(gestures->updates.size(), 3u);
}

}  // namespace
}  // namespace zorvel
