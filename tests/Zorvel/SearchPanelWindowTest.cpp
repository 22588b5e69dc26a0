#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <string_view>

#include "Support/QtApp.hpp"
#include "Support/ViewFit.hpp"
#include "Zorvel/QmlSearchPanel.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class SearchPanelWindow : private testsupport::QtApplicationFirst, public testsupport::ModelFixture {
protected:
    void SetUp() override {
        auto weather = barItem("com.example.weather", Section::hidden, 10);
        weather.id.title = "Weather";
        engine->publish({weather, barItem("com.example.clock", Section::hidden, 40),
                         barItem("com.example.vpn", Section::shown, 80)});
        start();
        panel = std::make_unique<QmlSearchPanel>(views, QmlSearchPanel::Parts{.model = model().weak_from_this(),
                                                                              .barColour = {},
                                                                              .place = {},
                                                                              .application = {}});
    }
    void TearDown() override { panel.reset(); }
    void settle() {
        loop.runUntilIdle();
        testsupport::processQtEvents();
    }
    QQuickView& window() { return *panel->window(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&window(), key, modifiers);
        settle();
    }
    void type(const QString& text) {
        for (QChar letter : text) QTest::keyClick(&window(), letter.toLatin1());
        settle();
    }

    // The rows the list draws, top to bottom: title, "*" when highlighted, and how many key caps it shows.
    std::vector<std::string> drawnRows() {
        QQuickItem* list = nullptr;
        for (auto* item : window().contentItem()->findChildren<QQuickItem*>())
            if (item->inherits("QQuickListView")) list = item;
        std::vector<std::string> drawn;
        for (int index = 0; list && index < list->property("count").toInt(); ++index) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            if (!row) continue;
            int caps = 0;
            for (auto* child : row->findChildren<QQuickItem*>())
                if (std::string_view(child->metaObject()->className()).starts_with("KeyCaps")) ++caps;
            drawn.push_back(row->property("title").toString().toStdString() +
                            (row->property("selected").toBool() ? " *" : "") + " " + std::to_string(caps));
        }
        return drawn;
    }

    QmlViews views;
    std::unique_ptr<QmlSearchPanel> panel;
};

TEST_F(SearchPanelWindow, TypingFiltersAndReturnOpensTheItemAfterThePanelHasGone) {
    panel->show();
    settle();
    ASSERT_TRUE(window().isVisible());
    EXPECT_EQ(window().size(), QSize(520, 360));
    EXPECT_EQ(panel->presenter()->results().size(), 3u);
    type("clo");
    EXPECT_EQ(panel->presenter()->query(), "clo");
    ASSERT_EQ(panel->presenter()->results().size(), 1u);
    clearCalls();
    press(Qt::Key_Return);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(engine->callsStartingWith("activate"), std::vector<std::string>{"activate com.example.clock###0"});
}

// The drawn rows follow the results as the list changes under them: each shows its result in order, and only
// the highlighted one its Return cap beside its Command-number.
TEST_F(SearchPanelWindow, TheDrawnRowsShowTheResultsInOrderAsTheQueryChanges) {
    panel->show();
    settle();
    type("c");
    EXPECT_EQ(drawnRows(), std::vector<std::string>{"clock * 2"});
    press(Qt::Key_Backspace);
    press(Qt::Key_Down);
    EXPECT_EQ(drawnRows(), (std::vector<std::string>{"Weather 1", "clock * 2", "vpn 1"}));
    type("v");
    EXPECT_EQ(drawnRows(), std::vector<std::string>{"vpn * 2"});
}

TEST_F(SearchPanelWindow, CommandNumberAndArrowsReachThePresenterAndEscapeHides) {
    panel->show();
    settle();
    press(Qt::Key_Down);
    EXPECT_EQ(panel->presenter()->selection(), 1);
    clearCalls();
    press(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(engine->callsStartingWith("activate"), std::vector<std::string>{"activate com.example.vpn###0"});
    panel->show();
    settle();
    press(Qt::Key_Escape);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(SearchPanelWindow, TheHotKeyHidesAVisiblePanelAndTheMenuRowKeepsItUpWithTheQueryCleared) {
    panel->toggle();
    settle();
    type("wea");
    panel->show();  // the menu row
    settle();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(panel->presenter()->query(), "");
    panel->toggle();  // the hot key
    settle();
    EXPECT_FALSE(window().isVisible());
}

TEST_F(SearchPanelWindow, NoTextIsCutInEitherTheme) {
    for (bool dark : {false, true}) {
        views.theme().setDark(dark);
        panel->show();
        settle();
        EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{}) << dark;
        type("nothing like this at all");
        EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{}) << dark;
    }
}

}  // namespace
}  // namespace zorvel
