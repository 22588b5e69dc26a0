#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "Sim/AppleEvents.hpp"
#include "Support/QtApp.hpp"
#include "Support/QuickItems.hpp"
#include "Support/ViewFit.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"
#include "ZorvelUI/Settings/SettingsPresenter.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

// The Settings window on the default look, the Layout, Style or Spacing pane on screen, driven by the mouse
// and the keyboard; shown holds a and b, hidden holds c.
class LayoutPanes : private testsupport::QtApplicationFirst, public testsupport::ModelFixture {
protected:
    void SetUp() override {
        engine->publish({barItem("com.a", Section::shown, 10), barItem("com.b", Section::shown, 40),
                         barItem("com.c", Section::hidden, 70)});
        start();
        engine->stored.sections[Section::shown] = {id("com.a"), id("com.b")};
        engine->stored.sections[Section::hidden] = {id("com.c")};
        engine->onLayoutChanged()(engine->stored);
        for (const auto& pane : SettingsPanes::all()) model().markGuideSeen(std::string(pane.rawValue));
        SettingsWindowParts parts;
        parts.model = model().shared_from_this();
        parts.loop = &loop;
        settings = std::make_unique<QmlSettingsWindow>(views, std::move(parts));
        settings->show();
        settle();
    }
    void TearDown() override { settings.reset(); }

    QQuickView& window() { return *settings->window(); }
    void settle() {
        loop.runUntilIdle();
        testsupport::processQtEvents();
    }
    void showPane(const char* pane) {
        settings->root()->choose(pane);
        settle();
    }
    // Every shown item whose `property` is `value` and that is not inside another such (a button, not also
    // its label), in drawing order.
    std::vector<QQuickItem*> all(const char* property, const QString& value) {
        std::vector<QQuickItem*> found;
        testsupport::collect(window().contentItem(), [&](QQuickItem* item) {
            return item->property(property).toString() == value && testsupport::shows(item);
        }, found);
        return found;
    }
    QQuickItem* one(const char* property, const QString& value) {
        auto found = all(property, value);
        EXPECT_EQ(found.size(), 1u) << property << " " << value.toStdString();
        return found.empty() ? nullptr : found.front();
    }
    // Scrolled into view first, as a person would.
    QPoint centre(QQuickItem* item) {
        testsupport::scrollTo(item);
        testsupport::processQtEvents();
        return testsupport::centreOf(item);
    }
    std::vector<MenuBarItemID> stored(Section section) { return model().layoutOrder().ids(section); }
    static MenuBarItemID id(const std::string& bundleID) { return barItem(bundleID, Section::shown).id; }

    QmlViews views;
    std::unique_ptr<QmlSettingsWindow> settings;
};

TEST_F(LayoutPanes, AChipDraggedIntoAnotherLaneLandsBetweenTheChipsItIsDroppedBetween) {
    showPane("arrange");
    auto* a = one("stableKey", QString::fromStdString(id("com.a").stableKey()));
    auto* c = one("stableKey", QString::fromStdString(id("com.c").stableKey()));
    ASSERT_TRUE(a && c);
    const QPoint from = testsupport::centreOf(a);
    const QPoint to = testsupport::centreOf(c) - QPoint(8, 0);  // left of c's middle
    QTest::mousePress(&window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(&window(), from + (to - from) * step / 12);
        testsupport::processQtEvents();
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, to);
    settle();
    EXPECT_EQ(stored(Section::hidden), (std::vector<MenuBarItemID>{id("com.a"), id("com.c")}));
    // Settings is open: the move is recorded and the bar waits.
    EXPECT_TRUE(engine->callsStartingWith("reconcile").empty());
}

TEST_F(LayoutPanes, AChipsMenuOpensFromTheKeyboardAndMovesIt) {
    showPane("arrange");
    auto* b = one("stableKey", QString::fromStdString(id("com.b").stableKey()));
    ASSERT_TRUE(b);
    b->forceActiveFocus();
    QTest::keyClick(&window(), Qt::Key_F10, Qt::ShiftModifier);
    settle();
    QQuickItem* moveToHidden = nullptr;
    for (auto* item : all("text", "Move to Hidden")) moveToHidden = item;
    ASSERT_TRUE(moveToHidden);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre(moveToHidden));
    settle();
    EXPECT_EQ(stored(Section::hidden), (std::vector<MenuBarItemID>{id("com.c"), id("com.b")}));
}

TEST_F(LayoutPanes, AChipsRightClickOpensItsMenuAtThePointerWithItsNameAndItsOwnLaneAsLinesThatDoNothing) {
    showPane("arrange");
    auto* b = one("stableKey", QString::fromStdString(id("com.b").stableKey()));
    ASSERT_TRUE(b);
    const QPoint pointer = testsupport::centreOf(b);
    QTest::mouseClick(&window(), Qt::RightButton, {}, pointer);
    settle();
    const auto popups = testsupport::openPopups(window());
    ASSERT_EQ(popups.size(), 1u);
    const QRectF card = testsupport::frameOf(popups.front());
    EXPECT_GE(card.height(), 4 * 26.0);
    EXPECT_NEAR(card.left(), pointer.x(), 1);
    EXPECT_NEAR(card.top(), pointer.y(), 1);
    EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{});

    // The name is a line of text, and Shown, where b stands, cannot be chosen: neither closes the menu.
    for (const char* dead : {"b", "Move to Shown"}) {
        QQuickItem* row = nullptr;
        for (auto* item : all("text", dead))
            if (testsupport::popupAround(item)) row = item;
        ASSERT_TRUE(row) << dead;
        QTest::mouseClick(&window(), Qt::LeftButton, {}, testsupport::centreOf(row));
        settle();
        EXPECT_EQ(testsupport::openPopups(window()).size(), 1u) << dead;
    }
    EXPECT_EQ(stored(Section::shown), (std::vector<MenuBarItemID>{id("com.a"), id("com.b")}));
    for (auto* item : all("text", "Move to Hidden"))
        if (testsupport::popupAround(item)) QTest::mouseClick(&window(), Qt::LeftButton, {}, testsupport::centreOf(item));
    settle();
    EXPECT_TRUE(testsupport::openPopups(window()).empty());
    EXPECT_EQ(stored(Section::hidden), (std::vector<MenuBarItemID>{id("com.c"), id("com.b")}));
}

TEST_F(LayoutPanes, AChipsMenuNearTheWindowsEdgeStaysInsideIt) {
    showPane("arrange");
    window().resize(900, 620);
    settle();
    auto* c = one("stableKey", QString::fromStdString(id("com.c").stableKey()));
    ASSERT_TRUE(c);
    // The window ends just below the chip, under the guide strip: no room for the menu below the pointer.
    window().resize(900, int(testsupport::frameOf(c).bottom()) + 60);
    settle();
    QTest::mouseClick(&window(), Qt::RightButton, {}, testsupport::centreOf(c));
    settle();
    ASSERT_EQ(testsupport::openPopups(window()).size(), 1u);
    EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{});
}

TEST_F(LayoutPanes, AChipSaysWhyItCannotMoveInAHelpTagOnceThePointerRests) {
    auto dormant = barItem("com.sleepy", Section::shown, 100, true);
    dormant.appIcon = platform::Image::filled(32, 32, 0x3366CCFF, 2);  // listed while not running
    auto behindNotch = barItem("com.notched", Section::shown, 130);
    behindNotch.isNotchObscured = true;
    auto pinned = barItem("com.pinned", Section::shown, 160);
    pinned.isUnmovable = true;
    engine->publish({barItem("com.a", Section::shown, 10), dormant, behindNotch, pinned});
    showPane("arrange");
    const std::vector<std::pair<MenuBarItem, std::string>> cases = {
        {dormant, "sleepy (not running)"},
        {behindNotch, "notched: behind the notch, so macOS isn't drawing it"},
        {pinned, "pinned: macOS won't let Zorvel move this one. Command-drag it in the menu bar yourself."},
    };
    for (const auto& [item, help] : cases) {
        auto* chip = one("stableKey", QString::fromStdString(item.id.stableKey()));
        ASSERT_TRUE(chip) << help;
        auto* tag = chip->findChild<QQuickItem*>("helpTag");
        ASSERT_TRUE(tag) << help;
        // The rest runs on the wall clock: longer than any stall of a busy machine before the check below.
        tag->setProperty("delay", 600'000);
        QTest::mouseMove(&window(), testsupport::centreOf(chip));
        settle();
        EXPECT_TRUE(all("text", QString::fromStdString(help)).empty()) << "not before the pointer has rested";
        tag->setProperty("delay", 0);  // the rest is over
        settle();
        const auto tags = all("text", QString::fromStdString(help));
        ASSERT_EQ(tags.size(), 1u) << help;
        auto* shown = tags.front();
        EXPECT_GE(testsupport::frameOf(shown).top(), testsupport::frameOf(chip).bottom()) << "below the chip";
        EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{}) << help;
        QTest::mouseMove(&window(), QPoint(2, 2));
        settle();
        EXPECT_TRUE(all("text", QString::fromStdString(help)).empty()) << "gone once the pointer leaves";
    }
    // An item with nothing to explain has its name in the lane's label and no tag.
    auto* plain = one("stableKey", QString::fromStdString(id("com.a").stableKey()));
    ASSERT_TRUE(plain);
    plain->findChild<QQuickItem*>("helpTag")->setProperty("delay", 0);
    QTest::mouseMove(&window(), testsupport::centreOf(plain));
    settle();
    EXPECT_TRUE(testsupport::openPopups(window()).empty());
    QTest::mouseMove(&window(), QPoint(2, 2));
}

TEST_F(LayoutPanes, AChipsNameLabelLeavesItsLanesHeaderClear) {
    showPane("arrange");
    auto* a = one("stableKey", QString::fromStdString(id("com.a").stableKey()));
    ASSERT_TRUE(a);
    QTest::mouseMove(&window(), testsupport::centreOf(a));
    loop.advance(rt::seconds(0.31));
    settle();
    auto labels = all("text", "a");
    ASSERT_EQ(labels.size(), 1u);
    auto* label = labels.front()->parentItem();  // the capsule
    for (const char* header : {"Shown", "2"}) {
        QQuickItem* text = nullptr;
        for (auto* item : all("text", header))
            if (testsupport::frameOf(item).bottom() <= testsupport::frameOf(a).top()) text = item;
        ASSERT_TRUE(text) << header;
        EXPECT_FALSE(testsupport::frameOf(label).intersects(testsupport::frameOf(text))) << header;
    }
}

TEST_F(LayoutPanes, EveryChangeInTheColourCardTintsTheBarAtOnceAndEscapeClosesIt) {
    zorvel::Appearance tint;
    tint.tintEnabled = true;
    tint.tintHex = "#3A6FD8";
    model().setAppearance(tint);
    showPane("appearance");
    auto* well = one("name", "Color");
    ASSERT_TRUE(well);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre(well));
    settle();
    auto* field = one("objectName", "colorField");
    ASSERT_TRUE(field);
    EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{});
    std::vector<std::string> drawn;
    const QRectF square = testsupport::frameOf(field);
    const auto at = [&](double saturation, double brightness) {
        return QPointF(square.left() + saturation * square.width(), square.top() + (1 - brightness) * square.height())
            .toPoint();
    };
    QTest::mousePress(&window(), Qt::LeftButton, {}, at(0.9, 0.9));
    testsupport::processQtEvents();
    drawn.push_back(model().settings().appearance.tintHex);
    QTest::mouseMove(&window(), at(0.5, 0.6));
    testsupport::processQtEvents();
    drawn.push_back(model().settings().appearance.tintHex);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, at(0.5, 0.6));
    settle();
    EXPECT_NE(drawn[0], "#3A6FD8");
    EXPECT_NE(drawn[1], drawn[0]) << "each move, before the card closes";
    EXPECT_TRUE(model().settings().appearance.tintEnabled);
    QTest::keyClick(&window(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(testsupport::openPopups(window()).empty());
    EXPECT_TRUE(window().isVisible()) << "Escape was the card's";
    EXPECT_EQ(model().settings().appearance.tintHex, drawn[1]);
}

TEST_F(LayoutPanes, TheCaretGoesEightTenthsOfASecondAfterTheLastMoveOfTheDrag) {
    showPane("arrange");
    auto* a = one("stableKey", QString::fromStdString(id("com.a").stableKey()));
    auto* c = one("stableKey", QString::fromStdString(id("com.c").stableKey()));
    ASSERT_TRUE(a && c);
    const QPoint from = testsupport::centreOf(a);
    const QPoint over = testsupport::centreOf(c) + QPoint(8, 0);
    QTest::mousePress(&window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(&window(), from + (over - from) * step / 12);
        testsupport::processQtEvents();
    }
    EXPECT_EQ(all("objectName", "caret").size(), 1u);
    loop.advance(rt::seconds(0.79));
    testsupport::processQtEvents();
    EXPECT_EQ(all("objectName", "caret").size(), 1u);
    loop.advance(rt::seconds(0.02));
    testsupport::processQtEvents();
    EXPECT_TRUE(all("objectName", "caret").empty());
    // A drop after that still lands where it is let go: after c.
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, over);
    settle();
    EXPECT_EQ(stored(Section::hidden), (std::vector<MenuBarItemID>{id("com.c"), id("com.a")}));
}

TEST_F(LayoutPanes, AChipsNameShowsOnlyAfterTheMouseRestsOnItForAThirdOfASecond) {
    showPane("arrange");
    auto* b = one("stableKey", QString::fromStdString(id("com.b").stableKey()));
    ASSERT_TRUE(b);
    QTest::mouseMove(&window(), testsupport::centreOf(b));
    loop.advance(rt::seconds(0.29));
    testsupport::processQtEvents();
    EXPECT_TRUE(all("text", "b").empty());
    loop.advance(rt::seconds(0.02));
    testsupport::processQtEvents();
    EXPECT_EQ(all("text", "b").size(), 1u);
    QTest::mouseMove(&window(), QPoint(2, 2));
    settle();
    EXPECT_TRUE(all("text", "b").empty());
}

TEST_F(LayoutPanes, TheSpacingSliderWritesWhereItIsTakenAndTheValueItIsLeftAtOnce) {
    showPane("spacing");
    auto* customSpacing = one("label", "Custom spacing");
    ASSERT_TRUE(customSpacing);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre(customSpacing));
    settle();
    // Every change of the stored spacing, in order.
    std::vector<std::int64_t> writes{16};
    QObject::connect(&model(), &AppModel::settingsChanged, [&] {
        auto spacing = model().settings().iconSpacing;
        if (spacing && (writes.empty() || writes.back() != *spacing)) writes.push_back(*spacing);
    });
    auto* slider = one("name", "Spacing");
    ASSERT_TRUE(slider);
    // The knob's travel runs from 8 to width - 8 for 2 to 24 points.
    const QRectF track = testsupport::frameOf(slider);
    auto at = [&](double points) {
        return QPointF(track.left() + 8 + (track.width() - 16) * (points - 2) / 22, track.center().y()).toPoint();
    };
    QTest::mousePress(&window(), Qt::LeftButton, {}, at(16));
    for (int points = 15; points >= 10; --points) {
        loop.advance(rt::seconds(0.1));
        QTest::mouseMove(&window(), at(points));
        testsupport::processQtEvents();
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, at(10));
    loop.advance(rt::seconds(0.24));
    EXPECT_EQ(model().currentSpacing(), 16);
    loop.advance(rt::seconds(0.02));
    EXPECT_EQ(model().currentSpacing(), 10);
    settle();
    EXPECT_EQ(writes, (std::vector<std::int64_t>{16, 10}));
}

TEST_F(LayoutPanes, ARefusedLogOutShowsTheRedText) {
    showPane("spacing");
    auto* customSpacing = one("label", "Custom spacing");
    ASSERT_TRUE(customSpacing);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre(customSpacing));
    settle();
    EXPECT_EQ(model().currentSpacing(), 16);
    mac->appleEvents->setLogoutAnswer(sim::AppleEvents::LogoutAnswer::refusedByMacOS, rt::seconds(0));
    auto* logOut = one("text", "Log Out Now…");
    ASSERT_TRUE(logOut);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre(logOut));
    settle();
    EXPECT_EQ(all("text", "macOS didn't let Zorvel start the logout. Choose Apple menu → Log Out, or allow Zorvel "
                          "under Privacy & Security → Automation.")
                  .size(),
              1u);
}

}  // namespace
}  // namespace zorvel
