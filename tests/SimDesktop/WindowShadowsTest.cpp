// Zorvel's windows cast their shadows on each other, as a Mac's windows do, and the shadow goes with its window.
#include "DesktopFixture.hpp"
#include "Zorvel/AppDelegate.hpp"

namespace desktoptest {
namespace {

int lightness(QRgb pixel) { return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000; }

class WindowShadows : public SettingsOnDesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        openSettings();
    }
};

TEST_F(WindowShadows, TheSearchPanelCastsItsShadowOnSettingsUnderItAndTakesItAway) {
    const QImage bare = settings->grabWindow();
    app.delegate().searchPanel().show();
    settle();
    auto* panel = windows->visibleWindow("Search Menu Bar Items");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(settings->geometry().contains(panel->geometry().adjusted(-40, -40, 40, 40)));
    // The band just under the panel's bottom edge, where its shadow falls darkest.
    const QRect band = QRect(panel->geometry().left(), panel->geometry().bottom() + 2, panel->width(), 10)
                           .translated(-settings->position());
    auto darkness = [&](const QImage& seen) {
        long sum = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) sum += 255 - lightness(seen.pixel(x, y));
        return sum / (band.width() * band.height());
    };
    EXPECT_GT(darkness(settings->grabWindow()), darkness(bare) + 6) << "the panel's shadow darkens Settings under it";

    panel->hide();
    settle();
    EXPECT_TRUE(settings->grabWindow().copy(band) == bare.copy(band)) << "the shadow goes with the panel";
}

}  // namespace
}  // namespace desktoptest
