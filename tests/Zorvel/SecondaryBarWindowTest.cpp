#include <QCursor>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include "Support/QtApp.hpp"
#include "Support/QuickItems.hpp"
#include "Zorvel/QmlSecondaryBarPanel.hpp"
#include "ZorvelUI/Search/SecondaryBarContent.hpp"
#include "ZorvelUI/Support/SimulatedModel.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

// The bar's window offscreen with two hidden items: one with a title, one known only by its app's name.
class SecondaryBarWindow : private testsupport::QtApplicationFirst, public ::testing::Test {
protected:
    SecondaryBarWindow() : content([this](const MenuBarItem& item) { taps.push_back(item.appName); }, {}) {
        auto weather = barItem("com.example.weather", Section::hidden, 10);
        weather.id.title = "Weather";
        content.set({weather, barItem("com.example.clock", Section::hidden, 40)}, std::nullopt);
        panel.setContent(content);
        panel.orderFront();
        settle();
    }
    void settle() { testsupport::processQtEvents(); }
    QQuickView& window() { return *panel.window(); }
    QQuickWindow* helpTag() { return window().rootObject()->findChild<QQuickWindow*>("helpTag"); }
    // The item buttons, left to right.
    std::vector<QQuickItem*> buttons() {
        std::vector<QQuickItem*> found;
        testsupport::collect(window().contentItem(), [](QQuickItem* item) {
            return item->property("modelData").toMap().contains("tooltip");
        }, found);
        return found;
    }
    // The pointer itself moves (the offscreen screen tells the window under it), so every window that asks
    // where the pointer is hears the same answer.
    void moveTo(QPoint at) {
        QCursor::setPos(window().mapToGlobal(at));
        settle();
    }
    void hover(QQuickItem* item) { moveTo(testsupport::centreOf(item)); }
    bool tipShows(const QString& text) {
        auto* tip = helpTag();
        return tip && tip->isVisible() && !testsupport::showingText(*tip, text).empty();
    }

    QmlViews views;
    SecondaryBarContent content;
    QmlSecondaryBarPanel panel{views, {}};
    std::vector<std::string> taps;
};

TEST_F(SecondaryBarWindow, AnItemsNameShowsAsAHelpTagBelowTheBarOnceThePointerRests) {
    auto items = buttons();
    ASSERT_EQ(items.size(), 2u);
    ASSERT_TRUE(helpTag());
    // The rest runs on the wall clock: longer than any stall of a busy machine before the check below.
    window().rootObject()->setProperty("helpTagDelay", 600'000);
    hover(items[0]);
    EXPECT_FALSE(helpTag()->isVisible()) << "not before the pointer has rested";

    window().rootObject()->setProperty("helpTagDelay", 0);
    hover(items[0]);
    settle();
    ASSERT_TRUE(tipShows("Weather"));
    EXPECT_GE(helpTag()->y(), window().y() + window().height()) << "below the bar, outside its window";

    hover(items[1]);
    settle();
    EXPECT_TRUE(tipShows("clock")) << "an item without a title is named by its app";

    moveTo(QPoint(1, 1));
    settle();
    EXPECT_FALSE(helpTag()->isVisible()) << "gone once the pointer leaves the items";
}

TEST_F(SecondaryBarWindow, ClosingTheBarTakesItsHelpTagAndAClickStillOpensTheItem) {
    window().rootObject()->setProperty("helpTagDelay", 0);
    auto items = buttons();
    ASSERT_EQ(items.size(), 2u);
    hover(items[0]);
    settle();
    ASSERT_TRUE(tipShows("Weather"));

    panel.orderOut();
    settle();
    EXPECT_FALSE(helpTag()->isVisible());
    panel.orderFront();
    settle();
    EXPECT_FALSE(helpTag()->isVisible()) << "a reopened bar shows no tag the pointer left behind";

    hover(items[1]);
    settle();
    testsupport::clickItem(window(), items[1]);
    settle();
    EXPECT_EQ(taps, std::vector<std::string>{"clock"});
    EXPECT_FALSE(helpTag()->isVisible()) << "a click takes the tag away";
}

}  // namespace
}  // namespace zorvel
