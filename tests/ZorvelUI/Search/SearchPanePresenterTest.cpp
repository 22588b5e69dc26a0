#include "ZorvelUI/Search/SearchPanePresenter.hpp"

#include "ZorvelUI/Settings/QtValues.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class SearchPane : public testsupport::ModelFixture {
protected:
    SearchPanePresenter& pane() {
        if (!pane_) pane_ = std::make_unique<SearchPanePresenter>(model().shared_from_this());
        return *pane_;
    }
    const AliasRow& row(const std::string& bundleID) {
        rows_ = pane().rows();
        auto found = std::ranges::find_if(rows_, [&](const AliasRow& row) { return row.item.id.bundleID == bundleID; });
        if (found == rows_.end()) throw std::runtime_error("no row for " + bundleID);
        return *found;
    }
    QString key(const std::string& bundleID) { return QString::fromStdString(row(bundleID).item.id.stableKey()); }

private:
    std::unique_ptr<SearchPanePresenter> pane_;
    std::vector<AliasRow> rows_;
};

TEST_F(SearchPane, RowsListLiveItemsWithTheirNamesAndPrompts) {
    auto ghost = barItem("com.ghost.app", Section::hidden, 0, true);
    auto stars = barItem("org.stars", Section::hidden);
    stars.id.title = "\u2605\u2605";
    stars.appName = "\u2605";
    auto titled = barItem("com.example.weather", Section::hidden);
    titled.id.title = "Weather Now";
    engine->publish({ghost, barItem("com.one.clock", Section::shown), barItem("com.two.clock", Section::hidden), stars,
                     titled, barItem("com.flexibits.fantastical", Section::hidden)});
    start();
    model().setAlias("boo", ghost);
    const auto rows = pane().rows();
    ASSERT_EQ(rows.size(), 5u);  // the dormant item has none, alias or not
    EXPECT_EQ(row("com.one.clock").title, "clock");
    EXPECT_EQ(row("com.one.clock").prompt, "cloc");
    EXPECT_EQ(row("com.two.clock").prompt, "cloc2");  // equal suggestions are numbered
    EXPECT_EQ(row("com.example.weather").prompt, "wn");
    EXPECT_EQ(row("com.flexibits.fantastical").prompt, "cal");  // the built-in table
    EXPECT_EQ(row("org.stars").prompt, "e.g. cal");
    EXPECT_FALSE(row("org.stars").acceptsPrompt);
    EXPECT_TRUE(row("com.one.clock").acceptsPrompt);
    EXPECT_TRUE(pane().emptyText().isEmpty());
}

TEST_F(SearchPane, AliasesAreStoredAsTypedAndBlankOnesNotAtAll) {
    engine->publish({barItem("com.one.clock", Section::hidden)});
    start();
    pane().setAlias(key("com.one.clock"), "  tick ");
    EXPECT_EQ(row("com.one.clock").alias, "  tick ");
    pane().setAlias(key("com.one.clock"), "   ");
    EXPECT_EQ(row("com.one.clock").alias, "");
    EXPECT_TRUE(model().settings().itemAliases.empty());
}

TEST_F(SearchPane, TheSearchShortcutDefaultsAndClears) {
    start();
    EXPECT_TRUE(pane().searchShortcut().isNull());
    const KeyShortcut controlSpace{49, KeyShortcut::control};
    pane().recordSearchShortcut(qtvalues::shortcut(controlSpace));
    EXPECT_EQ(model().settings().searchShortcut, controlSpace);
    pane().recordSearchShortcut(QVariant::fromValue(nullptr));
    EXPECT_EQ(model().settings().searchShortcut, std::nullopt);
    EXPECT_EQ(model().searchShortcutDisplay(), "\u2325\u2318F");
}

TEST_F(SearchPane, AnItemCannotTakeTheRevealKeysAndKeepsItsOwn) {
    engine->publish({barItem("com.one.clock", Section::hidden)});
    start();
    const KeyShortcut own{3, KeyShortcut::control | KeyShortcut::command};
    pane().recordItemHotkey(key("com.one.clock"), qtvalues::shortcut(own));
    EXPECT_EQ(pane().itemHotkeyRefusal(key("com.one.clock"), qtvalues::shortcut(AppModel::defaultRevealShortcut)),
              "Zorvel already uses these keys for the reveal shortcut. Pick a different shortcut.");
    EXPECT_EQ(pane().itemHotkeyRefusal(key("com.one.clock"), qtvalues::shortcut(own)), "");
    EXPECT_EQ(row("com.one.clock").hotkey, own);
    pane().recordItemHotkey(key("com.one.clock"), QVariant::fromValue(nullptr));
    EXPECT_EQ(row("com.one.clock").hotkey, std::nullopt);
}

TEST_F(SearchPane, ARefusedRegistrationShowsTheProblemSentence) {
    engine->publish({barItem("com.one.clock", Section::hidden)});
    start();
    const auto role = AppModel::itemShortcutRole(row("com.one.clock").item.id.stableKey());
    model().setShortcutProblems({role, "search"});
    EXPECT_EQ(row("com.one.clock").hotkeyProblem, "Another app already uses these keys. Pick a different shortcut.");
    EXPECT_EQ(pane().searchShortcutProblem(), "Another app already uses these keys. Pick a different shortcut.");
}

struct EmptyCase {
    int osMajor;
    const char* paneName;
};

class SearchPaneEmpty : public ::testing::TestWithParam<EmptyCase>, protected testsupport::LoopAndFolder {};

TEST_P(SearchPaneEmpty, WithNoItemsTheCardSaysWhereToTurnZorvelOnAndLinksToTheLayoutPane) {
    sim::Scenario scenario;
    scenario.thisProcess.osVersion = {GetParam().osMajor, 0, 0};
    testsupport::SimulatedModel mac(loop, folder.path(), nullptr, "Studio", scenario);
    mac.start();
    SearchPanePresenter pane(mac.model().shared_from_this());
    const auto parts = pane.emptyText();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].toMap()["text"].toString(),
              QString("Menu bar items show here once Zorvel is on under %1. ").arg(GetParam().paneName));
    EXPECT_EQ(parts[1].toMap()["text"].toString(), "Menu Bar Layout");
    EXPECT_EQ(parts[1].toMap()["url"].toString(), "zorvel://settings/arrange");
    EXPECT_EQ(parts[2].toMap()["text"].toString(), " says how to turn it on.");
}

INSTANTIATE_TEST_SUITE_P(Systems, SearchPaneEmpty,
                         ::testing::Values(EmptyCase{15, "Accessibility"}, EmptyCase{27, "Device Control and Data Access"}));

}  // namespace
}  // namespace zorvel
