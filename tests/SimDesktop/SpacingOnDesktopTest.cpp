#include <QQuickItem>
#include <QQuickView>

#include "DesktopFixture.hpp"
#include "Sim/AppleEvents.hpp"
#include "ZorvelUI/Spacing/SpacingPresenter.hpp"

namespace desktoptest {
namespace {

// The Mac's desktop while Zorvel's Spacing pane is on screen.
class SpacingOnDesktop : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        pane = zorvel::SpacingPresenter::make(app.model(), loop);
        pane->appeared();
    }
    // "Log Out Now…", and Log Out in the Mac's question that follows.
    void logOutAndBackIn() {
        pane->logOut();
        loop.advance(rt::seconds(1));
        testsupport::processQtEvents();
        auto* question = qobject_cast<QQuickView*>(windows->visibleWindow("Log Out"));
        ASSERT_NE(question, nullptr) << "the Mac asks first";
        std::vector<QQuickItem*> confirm;
        testsupport::collect(question->contentItem(),
                             [](QQuickItem* item) { return item->objectName() == "defaultButton"; }, confirm);
        ASSERT_EQ(confirm.size(), 1u);
        testsupport::clickItem(*question, confirm.front());
        loop.advance(rt::seconds(1));
        testsupport::processQtEvents();
    }
    // The room the bar leaves between each item and the next, left to right.
    std::vector<double> gapsOnTheBar() {
        std::vector<double> gaps;
        const auto placed = world().menuBar().placedItems();
        for (std::size_t i = 1; i < placed.size(); ++i) gaps.push_back(placed[i].frame.minX() - placed[i - 1].frame.maxX());
        return gaps;
    }

    std::shared_ptr<zorvel::SpacingPresenter> pane;
};

// Every application reads the spacing when it starts: the bar keeps its gaps until the Mac's next login, and
// then stands every item that far from the next, whatever the value.
TEST_F(SpacingOnDesktop, TheSpacingSetInThePaneIsDrawnBetweenEveryItemAfterTheNextLogin) {
    ASSERT_EQ(gapsOnTheBar(), std::vector<double>(gapsOnTheBar().size(), 16)) << "the Mac's default";
    pane->setOverriding(true);
    for (double spacing : {2.0, 8.0, 24.0, 16.0}) {
        SCOPED_TRACE(spacing);
        const auto before = gapsOnTheBar();
        pane->sliderPressed();
        pane->setPoints(spacing);
        loop.advance(zorvel::SpacingPresenter::writeDelay + rt::milliseconds(50));
        ASSERT_EQ(app.model()->currentSpacing(), spacing);
        EXPECT_EQ(gapsOnTheBar(), before) << "not before the next login";
        logOutAndBackIn();
        EXPECT_EQ(gapsOnTheBar(), std::vector<double>(before.size(), spacing));
    }
    // Past the slider's end, as an import or another Mac's settings bring it.
    app.model()->setIconSpacing(30);
    logOutAndBackIn();
    EXPECT_EQ(gapsOnTheBar(), std::vector<double>(gapsOnTheBar().size(), 30));
}

}  // namespace
}  // namespace desktoptest
