#include <QQuickItem>
#include <QQuickView>
#include <QTest>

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
