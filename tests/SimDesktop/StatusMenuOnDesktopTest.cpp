#include <QQuickView>
#include <QQuickItem>
#include <QTest>

#include "DesktopFixture.hpp"
#include "Sim/DefaultScenario.hpp"

namespace desktoptest {
namespace {

// The status menu opened by a click on Zorvel's drawn icon, as a person opens it.
class StatusMenuOnDesktop : public DesktopTest {
public:
    using DesktopTest::DesktopTest;
    zorvel::StatusMenuWindow& open() {
        QTest::mouseClick(&bar(), Qt::LeftButton, {}, drawnIcon());
        loop.advance(rt::seconds(0.1));
        auto* menu = windows->statusMenu();
        EXPECT_TRUE(menu && menu->isOpen());
        return *menu;
    }
    static QString litTitle(const QVariantList& rows) {
        for (const auto& row : rows)
            if (row.toMap().value("highlighted").toBool()) return row.toMap().value("title").toString();
        return {};
    }
    QString litTitle(const zorvel::StatusMenuWindow& menu) { return litTitle(menu.rows()); }
    // The middle of a row, in the coordinates of `view`'s window.
    static QPoint rowMiddle(QQuickView& view, const QVariantList& rows, const QString& title) {
        testsupport::layOut(view);
        int index = 0;
        while (index < rows.size() && rows[index].toMap().value("title") != title) ++index;
        QVariant top;
        QMetaObject::invokeMethod(view.rootObject(), "rowTop", Q_RETURN_ARG(QVariant, top), Q_ARG(QVariant, index));
        return QPoint(view.width() / 2, int(top.toDouble()) + 12);
    }
    bool iconPressed() { return app.delegate().engine().statusIcon()->button()->isHighlighted(); }
    // Profiles "Work" (the active one) and "Home"; Home's id.
    rt::Uuid saveWorkAndHome() {
        app.model()->saveProfileFromCurrent("Work");
        app.model()->saveProfileFromCurrent("Home");
        return app.model()->profiles().profiles.back().id;
    }
};

TEST_F(StatusMenuOnDesktop, TheIconStaysPressedWhileItsMenuIsOpen) {
    auto& menu = open();
    EXPECT_TRUE(iconPressed());
    QTest::keyClick(menu.window(), Qt::Key_Escape);
    EXPECT_FALSE(iconPressed());
    open();
    QTest::keyClick(menu.window(), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_FALSE(iconPressed()) << "choosing a row closes it too";
}

// The profiles open beside the "Profile" row as the pointer rests on it; the menu holds the pointer, so the
// submenu hears it through the menu's window.
TEST_F(StatusMenuOnDesktop, TheProfileSubmenuOpensOnHoverAndAClickInItSwitches) {
    const auto home = saveWorkAndHome();

    auto& menu = open();
    auto* view = menu.window();
    QTest::mouseMove(view, rowMiddle(*view, menu.rows(), "Profile"));
    ASSERT_NE(menu.submenuWindow(), nullptr);
    auto* submenu = menu.submenuWindow();
    EXPECT_TRUE(submenu->isVisible());
    EXPECT_EQ(litTitle(menu), "Profile");
    // Beside the menu: on its left, as the menu ends at the display's right edge.
    EXPECT_LE(submenu->geometry().right(), view->x() + 8);
    EXPECT_GT(submenu->geometry().right(), view->x());
    const auto rows = menu.submenuRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].toMap().value("checked").toBool()) << "the active profile";
    EXPECT_FALSE(rows[1].toMap().value("checked").toBool());

    const QPoint homeRow = view->mapFromGlobal(submenu->mapToGlobal(rowMiddle(*submenu, rows, "Home")));
    QTest::mouseMove(view, homeRow);
    EXPECT_EQ(litTitle(menu.submenuRows()), "Home");
    EXPECT_EQ(litTitle(menu), "Profile") << "its row stays lit";
    QTest::mouseClick(view, Qt::LeftButton, {}, homeRow);
    QCoreApplication::processEvents();
    loop.advance(rt::seconds(1));
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(app.model()->profiles().activeID, home);

    // Over another row the submenu goes.
    open();
    view = menu.window();
    QTest::mouseMove(view, rowMiddle(*view, menu.rows(), "Profile"));
    ASSERT_NE(menu.submenuWindow(), nullptr);
    QTest::mouseMove(view, rowMiddle(*view, menu.rows(), "Sort My Bar"));
    EXPECT_EQ(menu.submenuWindow(), nullptr);
    EXPECT_EQ(litTitle(menu), "Sort My Bar");
}

TEST_F(StatusMenuOnDesktop, RightOpensTheSubmenuLeftClosesItAndReturnSwitches) {
    const auto home = saveWorkAndHome();
    auto& menu = open();
    auto* view = menu.window();
    while (litTitle(menu) != "Profile") QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Right);
    ASSERT_NE(menu.submenuWindow(), nullptr);
    EXPECT_EQ(litTitle(menu.submenuRows()), "Work") << "its first row takes the highlight";
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(menu.submenuWindow(), nullptr);
    EXPECT_EQ(litTitle(menu), "Profile");
    EXPECT_TRUE(menu.isOpen());

    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(menu.isOpen()) << "Escape closes the menu with its submenu";
    EXPECT_EQ(menu.submenuWindow(), nullptr);

    open();
    view = menu.window();
    while (litTitle(menu) != "Profile") QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(litTitle(menu.submenuRows()), "Home");
    QTest::keyClick(view, Qt::Key_Return);
    QCoreApplication::processEvents();
    loop.advance(rt::seconds(1));
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(app.model()->profiles().activeID, home);
}

TEST_F(StatusMenuOnDesktop, EscapeAClickOutsideAndASecondClickOnTheIconCloseIt) {
    auto& menu = open();
    QTest::keyClick(menu.window(), Qt::Key_Escape);
    EXPECT_FALSE(menu.isOpen());

    // The press that closes the menu goes no further: the item under it is not clicked.
    open();
    const auto clicksBefore = world().interaction().clicks().size();
    QTest::mouseClick(&bar(), Qt::LeftButton, {}, drawnMiddleOf(drawnItems().front().globalFrame));
    loop.advance(rt::seconds(0.1));
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(world().interaction().clicks().size(), clicksBefore);

    // A second click on the icon only closes it.
    open();
    QTest::mouseClick(&bar(), Qt::LeftButton, {}, drawnIcon());
    loop.advance(rt::seconds(0.1));
    EXPECT_FALSE(menu.isOpen());
    // And the next click opens it again.
    EXPECT_TRUE(open().isOpen());
}

// Outside every window of the program the menu lets go of the pointer on the press, so that press's release
// goes to another program: the next click is still a whole click.
TEST_F(StatusMenuOnDesktop, TheClickAfterAPressOutsideEveryWindowIsAWholeClick) {
    auto& menu = open();
    QTest::mousePress(menu.window(), Qt::LeftButton, {}, QPoint(-400, menu.window()->height() + 300));
    ASSERT_FALSE(menu.isOpen());
    EXPECT_TRUE(open().isOpen()) << "the icon's click opens the menu";
    // Under the header and its separator.
    const QPoint about(menu.window()->width() / 2, 64);
    QTest::mouseMove(menu.window(), about);
    ASSERT_EQ(litTitle(menu), "About Zorvel");
    QTest::mouseClick(menu.window(), Qt::LeftButton, {}, about);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu.isOpen()) << "the row's click chooses it";
}

// The default Mac, but its person keeps only Control Center and the clock among the system's items: Zorvel's
// icon, just left of them, stands closer to the display's right edge than its menu is wide.
sim::Scenario macWithFewSystemItems() {
    auto mac = sim::defaultScenario();
    std::erase_if(mac.applications, [](const sim::ApplicationSpec& app) { return app.bundleIdentifier == "com.apple.Spotlight"; });
    for (auto& app : mac.applications)
        if (app.bundleIdentifier == "com.apple.controlcenter")
            std::erase_if(app.items, [](const sim::StatusItemSpec& item) {
                return item.description == "Battery" || item.description == "Wi-Fi";
            });
    mac.stored.rememberedPositions["zorvel-icon-v2"] = 0;
    return mac;
}

class StatusMenuByTheEdge : public StatusMenuOnDesktop {
public:
    StatusMenuByTheEdge() : StatusMenuOnDesktop(macWithFewSystemItems()) {}
};

TEST_F(StatusMenuByTheEdge, ItEndsAtTheDisplaysRightEdgeRatherThanRunningPastIt) {
    auto& menu = open();
    const auto display = world().displays().blueprints().front();
    auto rightEdge = bar().mapToGlobal(bar().toWidget({display.frame.maxX(), 0})).x();
    auto iconLeft = bar().mapToGlobal(drawnIcon()).x() - 20;
    ASSERT_GT(iconLeft + menu.window()->width(), rightEdge) << "the icon is close enough to the edge to need it";
    EXPECT_EQ(menu.window()->geometry().right() + 1, rightEdge);
    EXPECT_LT(menu.window()->x(), iconLeft);
}

TEST_F(StatusMenuOnDesktop, ArrowsMoveTheHighlightReturnChoosesAndKeyEquivalentsWork) {
    auto& menu = open();
    auto* view = menu.window();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(litTitle(menu), "About Zorvel") << "the header and separators are skipped";
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(litTitle(menu), "Settings…");
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(litTitle(menu), "Quit Zorvel") << "going up from the first row wraps round";
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(litTitle(menu), "Reveal Hidden Items");
    QTest::keyClick(view, Qt::Key_Return);
    QCoreApplication::processEvents();
    loop.advance(rt::seconds(1));
    EXPECT_FALSE(menu.isOpen());
    EXPECT_TRUE(app.engine()->isRevealed());

    // Ctrl stands for Command: ⌘, opens Settings while the menu is open.
    open();
    QTest::keyClick(menu.window(), Qt::Key_Comma, Qt::ControlModifier);
    QCoreApplication::processEvents();
    loop.advance(rt::seconds(0.5));
    EXPECT_FALSE(menu.isOpen());
    EXPECT_NE(windows->visibleWindow("Zorvel"), nullptr);
}

TEST_F(StatusMenuOnDesktop, ThePointerLeavingTheMenuTakesTheHighlightWithIt) {
    auto& menu = open();
    auto* view = menu.window();
    QTest::keyClick(view, Qt::Key_Down);
    ASSERT_EQ(litTitle(menu), "About Zorvel");
    // Onto the header, which takes no highlight, then off the menu.
    QTest::mouseMove(view, QPoint(view->width() / 2, 10));
    EXPECT_EQ(litTitle(menu), "");
    QTest::mouseMove(view, QPoint(view->width() / 2, view->height() - 12));
    EXPECT_EQ(litTitle(menu), "Quit Zorvel");
    QTest::mouseMove(view, QPoint(view->width() + 40, view->height() / 2));
    EXPECT_EQ(litTitle(menu), "");
}

TEST_F(StatusMenuOnDesktop, OptionShowsRevealAllInPlaceAndTheSearchKeyNeedsItsOwnModifiers) {
    auto& menu = open();
    auto* view = menu.window();
    auto shown = [&](const QString& title) {
        for (const auto& row : menu.rows())
            if (row.toMap().value("title") == title) return row.toMap().value("shown").toBool();
        return false;
    };
    for (int i = 0; i < 3; ++i) QTest::keyClick(view, Qt::Key_Down);
    ASSERT_EQ(litTitle(menu), "Reveal Hidden Items");
    QTest::keyPress(view, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(shown("Reveal All Items"));
    EXPECT_FALSE(shown("Reveal Hidden Items"));
    EXPECT_EQ(litTitle(menu), "Reveal All Items");
    QTest::keyRelease(view, Qt::Key_Alt);
    EXPECT_EQ(litTitle(menu), "Reveal Hidden Items");

    // ⌘F is not the search row's ⌥⌘F.
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(menu.isOpen());
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu.isOpen());
    EXPECT_NE(windows->visibleWindow("Search Menu Bar Items"), nullptr);
}

}  // namespace
}  // namespace desktoptest
