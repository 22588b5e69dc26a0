#include "SimFixture.hpp"

#include "Runtime/Spawn.hpp"
#include "Sim/BarRenderer.hpp"

namespace simtest {
namespace {

using platform::ContentFilter;
using platform::ShareableContent;

constexpr std::uint32_t glyphB = 0x11AA22FF;

class ScreenCaptureTest : public SimTest {
protected:
    void startWithGlyphs(sim::Scenario scenario = smallMac()) {
        scenario.applications[1].items[0].glyphColor = glyphB;
        start(scenario);
    }
    ShareableContent content(bool onScreenOnly = true) {
        return loop.run(world->screenCapture()->shareableContent(false, onScreenOnly));
    }
    platform::ImageRef capture(ContentFilter filter, int width = 0, int height = 0) {
        platform::StreamConfiguration configuration;
        configuration.width = width;
        configuration.height = height;
        return loop.run(world->screenCapture()->captureImage(std::move(filter), configuration));
    }
    std::optional<platform::ShareableWindow> windowAt(const ShareableContent& c, double x) {
        for (const auto& w : c.windows) {
            if (w.frame.minX() <= x && x < w.frame.maxX()) return w;
        }
        return std::nullopt;
    }
};

TEST_F(ScreenCaptureTest, EverySeatedItemHasAStatusWindowAtItsGlobalFrame) {
    startWithGlyphs();
    auto c = content();
    ASSERT_EQ(c.windows.size(), 4u);
    auto b = windowAt(c, 895);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->windowLayer, platform::statusWindowLayer);
    EXPECT_EQ(b->frame, platform::Rect::make(880, 0, 30, 24));
    EXPECT_EQ(b->owningProcessId, world->applications().pidOf("com.b"));
    ASSERT_EQ(c.displays.size(), 1u);
    EXPECT_EQ(c.displays[0].frame, platform::Rect::make(0, 0, 1000, 600));
    EXPECT_EQ(c.displays[0].width, 1000);
}

TEST_F(ScreenCaptureTest, AWindowCaptureShowsTheGlyphOnTheFlatBarColourAtTheAskedSize) {
    startWithGlyphs();
    auto b = *windowAt(content(), 895);
    auto image = capture(ContentFilter::window(b), 60, 48);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 60);
    EXPECT_EQ(image->height, 48);
    EXPECT_EQ(image->scale, 2);  // the display's
    EXPECT_EQ(capture(ContentFilter::window(b), 30, 24)->scale, 1) << "a capture asked at one pixel a point";
    EXPECT_EQ(image->pixel(30, 24), glyphB);
    EXPECT_EQ(image->pixel(0, 0), sim::BarRenderer::barColor);
}

TEST_F(ScreenCaptureTest, OurOwnItemShowsItsButtonImageAndATemplateImageInTheBarsTextColour) {
    start();
    auto icon = world->statusBar()->statusItem(platform::squareStatusItemLength);
    auto image = std::make_shared<platform::Image>(*platform::Image::filled(20, 20, 0xFF0000FF));
    image->isTemplate = true;
    icon->button()->setImage(image);
    loop.advance(rt::seconds(0.2));
    auto window = *windowAt(content(), icon->button()->window()->frame.midX());
    auto picture = capture(ContentFilter::window(window));
    EXPECT_EQ(picture->width, 48);
    EXPECT_EQ(picture->scale, 2);
    EXPECT_EQ(picture->pixel(24, 24), sim::BarRenderer::textColor);
    EXPECT_EQ(picture->pixel(2, 2), sim::BarRenderer::barColor);
    EXPECT_EQ(picture->pixel(6, 24), sim::BarRenderer::textColor) << "20 points wide, so 40 pixels";

    // The same pixels at two a point are 10 points wide.
    image = std::make_shared<platform::Image>(*image);
    image->scale = 2;
    icon->button()->setImage(image);
    picture = capture(ContentFilter::window(window));
    EXPECT_EQ(picture->pixel(24, 24), sim::BarRenderer::textColor);
    EXPECT_EQ(picture->pixel(12, 24), sim::BarRenderer::barColor);
    icon->button()->setHidden(true);
    EXPECT_EQ(capture(ContentFilter::window(window))->pixel(24, 24), sim::BarRenderer::barColor);
}

TEST_F(ScreenCaptureTest, ADisplayCaptureComposesTheBarWithTheNotchDark) {
    auto scenario = smallMac();
    scenario.displays[0].notch = sim::DisplaySpec::Notch{400, 500};
    startWithGlyphs(scenario);
    auto display = content().displays.at(0);
    auto image = capture(ContentFilter::display(display), 2000, 1200);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(895 * 2, 12 * 2), glyphB);
    EXPECT_EQ(image->pixel(450 * 2, 12 * 2), sim::BarRenderer::notchColor);
    EXPECT_EQ(image->pixel(100 * 2, 12 * 2), sim::BarRenderer::barColor);
    EXPECT_EQ(image->pixel(100 * 2, 300 * 2), sim::BarRenderer::desktopColor);
}

TEST_F(ScreenCaptureTest, OffScreenWindowsAreListedOnlyWhenAskedFor) {
    startWithGlyphs();
    auto separator = world->statusBar()->statusItem(8);
    loop.advance(rt::seconds(0.2));
    separator->setLength(2000);
    // Seated at the left end, left of the separator, which reaches far past the screen's left edge.
    world->applications().add(appWithItems("com.pushed", {20}));
    loop.advance(rt::seconds(0.2));
    EXPECT_EQ(content(true).windows.size(), 5u);
    EXPECT_EQ(content(false).windows.size(), 6u);
}

struct FaultCase {
    const char* name;
    void (*apply)(sim::Scenario&);
    bool contentFails;
    bool windowFails;
    bool displayFails;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class CaptureFaultTest : public ScreenCaptureTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CaptureFaultTest, FailuresThrowFromTheTask) {
    const auto& c = GetParam();
    auto scenario = smallMac();
    c.apply(scenario);
    startWithGlyphs(scenario);
    platform::ShareableWindow window;
    window.windowID = world->menuBar().item(itemOf("com.b"))->windowNumber();
    platform::ShareableDisplay display{7, platform::Rect::make(0, 0, 1000, 600), 1000, 600};
    auto outcome = [&](auto task) {
        try {
            loop.run(std::move(task));
            return false;
        } catch (const platform::CaptureError&) {
            return true;
        }
    };
    EXPECT_EQ(outcome(world->screenCapture()->shareableContent(false, true)), c.contentFails);
    EXPECT_EQ(outcome(world->screenCapture()->captureImage(ContentFilter::window(window), {})), c.windowFails);
    EXPECT_EQ(outcome(world->screenCapture()->captureImage(ContentFilter::display(display), {})), c.displayFails);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CaptureFaultTest,
    ::testing::Values(
        FaultCase{"none", [](sim::Scenario&) {}, false, false, false},
        FaultCase{"denied", [](sim::Scenario& s) { s.faults.captureDenied = true; }, true, true, true},
        FaultCase{"contentFails", [](sim::Scenario& s) { s.faults.shareableContentFails = true; }, true, false, false},
        FaultCase{"windowFails", [](sim::Scenario& s) { s.applications[1].items[0].captureFails = true; }, false,
                  true, false},
        FaultCase{"displayFails", [](sim::Scenario& s) { s.faults.displayCaptureFails = true; }, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenCaptureTest, ARequestPromptsOnceAndAGrantHoldsOnlyFromTheNextLaunch) {
    struct Case {
        const char* name;
        bool denied, grants;
        int prompts;
        bool allowedNow, allowedNextLaunch;
    };
    for (const auto& c : {Case{"allowed", false, false, 0, true, true}, Case{"granted", true, true, 1, false, true},
                          Case{"refused", true, false, 1, false, false}}) {
        auto scenario = smallMac();
        scenario.faults.captureDenied = c.denied;
        scenario.faults.captureGrantedOnRequest = c.grants;
        start(scenario);
        auto capture = world->screenCapture();
        capture->requestAccess();
        capture->requestAccess();
        EXPECT_EQ(world->capture().accessPrompts(), c.prompts) << c.name;
        EXPECT_EQ(capture->preflightAccess(), c.allowedNow) << c.name;
        EXPECT_EQ(world->capture().allowedAtNextLaunch(), c.allowedNextLaunch) << c.name;
    }
}

TEST_F(ScreenCaptureTest, AMissingWindowIsLeftOutAndCaptureLatencyRunsOnTheClock) {
    auto scenario = smallMac();
    scenario.applications[1].items[0].captureWindowMissing = true;
    scenario.faults.captureLatency = rt::seconds(0.2);
    startWithGlyphs(scenario);
    auto started = loop.now();
    auto c = content();
    EXPECT_EQ(loop.now() - started, rt::seconds(0.2));
    EXPECT_FALSE(windowAt(c, 895));
    EXPECT_EQ(c.windows.size(), 3u);
    EXPECT_TRUE(world->screenCapture()->preflightAccess());
}

}  // namespace
}  // namespace simtest
