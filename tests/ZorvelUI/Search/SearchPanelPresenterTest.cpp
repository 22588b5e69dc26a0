#include "ZorvelUI/Search/SearchPanelPresenter.hpp"

#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

constexpr int command = Qt::ControlModifier;  // Control stands for Command

class SearchPanel : public testsupport::ModelFixture {
protected:
    // Items com.app1 ... com.appN, all hidden.
    void showItems(int count) {
        std::vector<MenuBarItem> items;
        for (int i = 1; i <= count; ++i) items.push_back(barItem("com.app" + std::to_string(i), Section::hidden, i * 30.0));
        engine->publish(items);
        start();
    }
    SearchPanelPresenter& panel() {
        if (!panel_)
            panel_ = std::make_unique<SearchPanelPresenter>(
                model().weak_from_this(),
                SearchPanelPresenter::Actions{.activate = [this](const MenuBarItem& item) { opened.push_back(item.id.bundleID); },
                                              .escape = [this] { ++escapes; },
                                              .barColour = {}});
        return *panel_;
    }
    std::vector<std::string> opened;
    int escapes = 0;

private:
    std::unique_ptr<SearchPanelPresenter> panel_;
};

TEST_F(SearchPanel, RowsNumberTheFirstNineShowAliasesAndNameItemsWithoutATitleByTheirApp) {
    showItems(11);
    auto titled = model().items()[0];
    model().setAlias("  first ", titled);
    const auto rows = panel().rows();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0].title, "app1");
    EXPECT_EQ(rows[0].alias, "  first ");
    EXPECT_TRUE(rows[0].selected);
    EXPECT_FALSE(rows[1].selected);
    EXPECT_EQ(rows[8].number, 9);
    EXPECT_EQ(rows[9].number, std::nullopt);  // the tenth row opens only by arrows, Return or a click
    EXPECT_EQ(panel().emptyText(), "");
}

TEST_F(SearchPanel, EmptyTextsSayWhatIsMissing) {
    showItems(0);
    EXPECT_EQ(panel().emptyText(), "Type part of an item's name");
    panel().setQuery("<b>zz</b>");
    EXPECT_EQ(panel().emptyText(), QString::fromUtf8("No items match \u201C<b>zz</b>\u201D"));
}

TEST_F(SearchPanel, TypingFiltersAndTakesTheHighlightBackToTheTop) {
    showItems(3);
    panel().move(2);
    panel().setQuery("app2");
    EXPECT_EQ(panel().selection(), 0);
    ASSERT_EQ(panel().results().size(), 1u);
    EXPECT_EQ(panel().results()[0].id.bundleID, "com.app2");
}

struct KeyCase {
    const char* name;
    int items;
    std::vector<int> downs;  // Down presses before the key, negative for Up
    int key;
    int modifiers;
    bool handled;
    int selection;
    std::vector<std::string> opened;
};

class PanelKeys : public SearchPanel, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PanelKeys, KeysMoveTheHighlightOrOpenARow) {
    const auto& c = GetParam();
    showItems(c.items);
    for (int step : c.downs) panel().pressKey(step > 0 ? Qt::Key_Down : Qt::Key_Up, 0);
    EXPECT_EQ(panel().pressKey(c.key, c.modifiers), c.handled);
    EXPECT_EQ(panel().selection(), c.selection);
    EXPECT_EQ(opened, c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PanelKeys,
    ::testing::Values(KeyCase{"DownOnTheLastRowStays", 3, {1, 1}, Qt::Key_Down, 0, true, 2, {}},
                      KeyCase{"UpOnTheFirstRowStays", 3, {}, Qt::Key_Up, 0, true, 0, {}},
                      KeyCase{"ArrowsWithNoResultsAreStillTaken", 0, {}, Qt::Key_Down, 0, true, 0, {}},
                      KeyCase{"CommandFourWithThreeResultsGoesOn", 3, {}, Qt::Key_4, command, false, 0, {}},
                      KeyCase{"CommandZeroGoesOn", 3, {}, Qt::Key_0, command, false, 0, {}},
                      KeyCase{"CommandShiftOneGoesOn", 3, {}, Qt::Key_1, command | Qt::ShiftModifier, false, 0, {}},
                      KeyCase{"OptionCommandOneGoesOn", 3, {}, Qt::Key_1, command | Qt::AltModifier, false, 0, {}},
                      KeyCase{"OneWithoutCommandGoesOn", 3, {}, Qt::Key_1, 0, false, 0, {}},
                      KeyCase{"CommandOneOpensTheFirstWhileAnotherIsLit", 3, {1, 1}, Qt::Key_1, command, true, 2,
                              {"com.app1"}},
                      KeyCase{"CommandThreeOpensTheThird", 3, {}, Qt::Key_3, command, true, 0, {"com.app3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchPanel, ReturnOpensTheLitRowAndNothingWhenThereIsNone) {
    showItems(3);
    panel().move(1);
    panel().activateSelected();
    EXPECT_EQ(opened, std::vector<std::string>{"com.app2"});

    panel().setQuery("nothing like it");
    panel().activateSelected();
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SearchPanel, ReturnPastTheEndAfterTheListShrankDoesNothing) {
    showItems(3);
    panel().move(2);
    engine->publish({barItem("com.app1", Section::hidden)});
    loop.runUntilIdle();
    ASSERT_EQ(panel().results().size(), 1u);
    panel().activateSelected();
    EXPECT_TRUE(opened.empty());
    panel().activateRow(0);
    EXPECT_EQ(opened, std::vector<std::string>{"com.app1"});
}

TEST_F(SearchPanel, EscapeAsksThePanelToGoAndAFreshShowingStartsOver) {
    showItems(3);
    panel().setQuery("app");
    panel().move(1);
    EXPECT_TRUE(panel().pressKey(Qt::Key_Escape, 0));
    EXPECT_EQ(escapes, 1);
    panel().reset();
    EXPECT_EQ(panel().query(), "");
    EXPECT_EQ(panel().selection(), 0);
    EXPECT_EQ(panel().results().size(), 3u);
}

// Drawing the rows, arrows and Return read the results; only the query, the items and the settings make
// the model search again.
TEST_F(SearchPanel, SearchesOncePerChangeNotPerRowOrKey) {
    showItems(20);
    const int first = panel().searches();
    for (int i = 0; i < 5; ++i) {
        (void)panel().rowModel()->data(panel().rowModel()->index(i), SearchRowModel::titleRole);
        panel().pressKey(Qt::Key_Down, 0);
    }
    panel().activateSelected();
    EXPECT_EQ(panel().searches(), first);
    panel().setQuery("app1");
    EXPECT_EQ(panel().searches(), first + 1);
    model().setAlias("x", model().items()[0]);
    EXPECT_EQ(panel().searches(), first + 2);
    engine->publish({barItem("com.app1", Section::hidden)});
    loop.runUntilIdle();
    EXPECT_EQ(panel().searches(), first + 3);
}

// Typing and a new item list rewrite the rows in place, and the highlight stays on its row as in a list
// rebuilt from the results.
TEST_F(SearchPanel, RowsFollowTheResultsInPlaceAndTheHighlightStaysOnItsRow) {
    showItems(12);
    auto& rows = *panel().rowModel();
    const auto titleAt = [&](int row) { return rows.data(rows.index(row), SearchRowModel::titleRole).toString(); };
    panel().setQuery("app1");  // app1, app10, app11, app12
    EXPECT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(titleAt(1), "app10");
    panel().setQuery("app");
    ASSERT_EQ(rows.rowCount(), 12);
    EXPECT_EQ(titleAt(1), "app2");
    panel().move(2);

    model().setAlias("ten", model().items()[9]);
    EXPECT_EQ(rows.data(rows.index(9), SearchRowModel::aliasRole), "ten");
    std::vector<MenuBarItem> withoutFirst(model().items().begin() + 1, model().items().end());
    engine->publish(withoutFirst);
    loop.runUntilIdle();
    EXPECT_EQ(rows.rowCount(), 11);
    EXPECT_EQ(panel().selection(), 2);
    EXPECT_EQ(titleAt(2), "app4");
    EXPECT_EQ(rows.data(rows.index(8), SearchRowModel::aliasRole), "ten");
}

TEST_F(SearchPanel, ComingOnScreenScansTheBarAgain) {
    showItems(1);
    clearCalls();
    panel().appeared();
    loop.runUntilIdle();
    EXPECT_EQ(engine->callsStartingWith("refresh").size(), 1u);
}

}  // namespace
}  // namespace zorvel
