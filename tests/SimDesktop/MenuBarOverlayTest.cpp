#include <QImage>
#include <QTest>

#include "DesktopFixture.hpp"

namespace desktoptest {
namespace {

class Overlay : public DesktopTest {
protected:
    // The drawn bar's colour at a spot of the main display's bar that no item covers.
    QColor emptyBarSpot() {
        window->refresh();
        return bar().grab().toImage().pixelColor(bar().toWidget({560, 12}).toPoint());
    }
    std::size_t shownOverlays() { return app.mac().borderlessWindows->visibleWindows().size(); }
};

TEST_F(Overlay, ATintShowsInTheDrawnBarButNotOnTheNotchAndClicksGoThroughIt) {
    const QColor plain = emptyBarSpot();
    app.model()->setAppearance({.tintEnabled = true, .tintHex = "#C2412D", .tintOpacity = 0.8});
    loop.runUntilIdle();
    EXPECT_EQ(shownOverlays(), 1u);
    const QColor tinted = emptyBarSpot();
    EXPECT_NE(tinted, plain);
    EXPECT_GT(tinted.red(), tinted.blue() + 60);
    // The camera housing is hardware: the tint stops at it.
    const auto notch = world().displays().mainDisplay()->notch;
    ASSERT_TRUE(notch);
    const auto middle = bar().toWidget({(notch->minX + notch->maxX) / 2, 12}).toPoint();
    const QColor housing = bar().grab().toImage().pixelColor(middle);
    EXPECT_EQ(housing, QColor(Qt::black));

    const auto drawn = drawnItems();
    ASSERT_FALSE(drawn.empty());
    QTest::mouseClick(&bar(), Qt::LeftButton, {}, drawnMiddleOf(drawn.front().globalFrame));
    EXPECT_EQ(world().interaction().openMenu(), drawn.front().id);
}

TEST_F(Overlay, AnAddedDisplayGetsItsOwnStripAndTurningTheLookOffLeavesNone) {
    app.model()->setAppearance({.borderEnabled = true, .shadowEnabled = true});
    loop.runUntilIdle();
    sim::DisplaySpec side;
    side.id = 2;
    side.frame = platform::Rect::make(1512, 182, 1400, 800);
    world().displays().add(side);
    loop.advance(rt::seconds(1));
    EXPECT_EQ(shownOverlays(), 2u);

    app.model()->setAppearance({});
    loop.runUntilIdle();
    EXPECT_EQ(shownOverlays(), 0u);
    EXPECT_TRUE(app.mac().borderlessWindows->windows().empty());
}

}  // namespace
}  // namespace desktoptest
