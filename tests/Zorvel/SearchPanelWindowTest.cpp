#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <string_view>

#include "Support/QtApp.hpp"
#include "Support/QuickItems.hpp"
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
    QQuickItem* list() {
        for (auto* item : window().contentItem()->findChildren<QQuickItem*>())
            if (item->inherits("QQuickListView")) return item;
        return nullptr;
    }
    QQuickItem* row(QQuickItem* list, int index) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row;
    }

    std::vector<std::string> drawnRows() {
        QQuickItem* list = this->list();
        std::vector<std::string> drawn;
        for (int index = 0; list && index < list->property("count").toInt(); ++index) {
            QQuickItem* row = this->row(list, index);
            if (!row) continue;
            int caps = 0;
            for (auto* child : row->findChildren<QQuickItem*>())
                if (std::string_view(child->metaObject()->className()).starts_with("KeyCaps")) ++caps;
            drawn.push_back(row->property("title").toString().toStdString() +
                            (row->property("selected").toBool() ? " *" : "") + " " + std::to_string(caps));
        }
        return drawn;
    }

    // The drawn rows that an edge of the list cuts, each with whether a fade of that edge lies over the cut.
    struct CutRow {
        std::string title;
        bool faded;
    };
    std::vector<CutRow> cutRows() {
        QQuickItem* list = this->list();
        std::vector<CutRow> cut;
        if (!list) return cut;
        const QRectF view = testsupport::frameOf(list);
        std::vector<QQuickItem*> fades;
        testsupport::collect(window().contentItem(), [](QQuickItem* item) {
            return item->parentItem() && QString(item->parentItem()->metaObject()->className()).startsWith("ZorvelScrollFade") &&
                   testsupport::shows(item);
        }, fades);
        const auto fadedAt = [&](QPointF point) {
            return std::ranges::any_of(fades, [&](QQuickItem* fade) { return testsupport::frameOf(fade).contains(point); });
        };
        for (int index = 0; index < list->property("count").toInt(); ++index) {
            QQuickItem* row = this->row(list, index);
            if (!row || !row->isVisible()) continue;
            const QRectF frame = testsupport::frameOf(row);
            const std::string title = row->property("title").toString().toStdString();
            if (frame.top() < view.top() && frame.bottom() > view.top())
                cut.push_back({title, fadedAt({frame.center().x(), view.top() + 1})});
            if (frame.top() < view.bottom() && frame.bottom() > view.bottom())
                cut.push_back({title, fadedAt({frame.center().x(), view.bottom() - 1})});
        }
        return cut;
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

// A row is drawn whole or the edge of the list that cuts it fades into the panel: the bottom one before the
// list scrolls, the top one once the highlight has taken it to the end.
TEST_F(SearchPanelWindow, ARowTheListsEdgeCutsFadesIntoThePanel) {
    std::vector<MenuBarItem> items;
    for (int i = 0; i < 12; ++i) items.push_back(barItem("com.example.app" + std::to_string(i), Section::hidden, 10 + 30 * i));
    engine->publish(items);
    panel->show();
    settle();
    for (const char* when : {"first rows", "last rows"}) {
        SCOPED_TRACE(when);
        const auto cut = cutRows();
        EXPECT_EQ(cut.size(), 1u) << "twelve rows do not fit";
        for (const auto& row : cut) EXPECT_TRUE(row.faded) << row.title;
        for (int i = 0; i < 11; ++i) press(Qt::Key_Down);
    }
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
