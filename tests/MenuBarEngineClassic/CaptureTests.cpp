#include "MenuBarEngine/CaptureService.hpp"
#include "SimulatedBar.hpp"

namespace {

using namespace classictest;
using zorvel::EngineCapabilities;
using zorvel::CaptureService;

// A picture of one background colour with a block of another colour.
platform::ImageRef picture(int width, int height, std::uint32_t background, int x0, int y0, int x1, int y1,
                           std::uint32_t glyph) {
    auto image = std::make_shared<platform::Image>(*platform::Image::filled(width, height, background));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int b = 0; b < 4; ++b)
                image->rgba[(static_cast<std::size_t>(y) * width + x) * 4 + b] =
                    static_cast<std::uint8_t>(glyph >> (24 - 8 * b));
    return image;
}

TEST(CaptureTrim, CropsToTheGlyphWithAClampedMarginOfFourPixels) {
    struct Case {
        const char* name;
        platform::ImageRef image;
        int width, height;
    };
    const Case cases[] = {
        {"glyph in the middle", picture(40, 30, 0x000000FF, 10, 10, 20, 15, 0xFFFFFFFF), 18, 13},
        {"glyph at the left edge", picture(40, 30, 0x000000FF, 0, 10, 3, 13, 0xFFFFFFFF), 7, 11},
        {"too narrow", picture(4, 30, 0x000000FF, 1, 10, 2, 12, 0xFFFFFFFF), 4, 30},
        {"difference of 20 is background", picture(40, 30, 0x101010FF, 10, 10, 20, 15, 0x242424FF), 40, 30},
        {"difference of 21 is glyph", picture(40, 30, 0x101010FF, 10, 10, 20, 15, 0x252525FF), 18, 13},
    };
    for (const auto& c : cases) {
        auto trimmed = CaptureService::trimmedToGlyph(c.image);
        EXPECT_EQ(trimmed->width, c.width) << c.name;
        EXPECT_EQ(trimmed->height, c.height) << c.name;
    }
}

TEST(CaptureTrim, BlankMeansOneColourOnTheSampledGrid) {
    EXPECT_TRUE(CaptureService::looksBlank(*picture(60, 30, 0x202020FF, 6, 0, 60, 30, 0x2E2E2EFF)));   // 14
    EXPECT_FALSE(CaptureService::looksBlank(*picture(60, 30, 0x202020FF, 6, 0, 60, 30, 0x2F2F2FFF)));  // 15
    // Rows 0, 5, 10, ... and columns 0, 6, 12, ...: a pixel between them is never looked at.
    EXPECT_TRUE(CaptureService::looksBlank(*picture(60, 30, 0x202020FF, 7, 7, 8, 8, 0xFFFFFFFF)));
    EXPECT_FALSE(CaptureService::looksBlank(*picture(60, 30, 0x202020FF, 6, 5, 7, 6, 0xFFFFFFFF)));
    // Only the colour bytes count.
    EXPECT_TRUE(CaptureService::looksBlank(*picture(60, 30, 0x20202000, 0, 0, 30, 30, 0x202020FF)));
}

struct ClassicCapture : ::testing::Test {
    std::unique_ptr<SimulatedBar> bar;
    void make(sim::Scenario scenario = fourItemBar()) {
        bar = std::make_unique<SimulatedBar>(scenario);
        bar->start();
        bar->advance(1);
    }
    std::size_t captured() const {
        std::size_t n = 0;
        for (const auto& item : bar->published.back()) n += item.capturedImage ? 1 : 0;
        return n;
    }
};

TEST_F(ClassicCapture, CapturesTheVisibleItemsTrimmedToTheirGlyphs) {
    make();
    bar->engine->setCaptureEnabled(true);
    EXPECT_TRUE(bar->engine->capabilities().contains(EngineCapabilities::captureImages));
    bar->loop.run(bar->engine->refresh());
    bar->drain();
    const auto* c = bar->publishedItem("com.c.C");
    ASSERT_TRUE(c->capturedImage);
    EXPECT_LT(c->capturedImage->width, 56);  // trimmed inside the 28-point (56-pixel) window
    // Items tucked off the screen get no picture.
    EXPECT_FALSE(bar->publishedItem("com.a.A")->capturedImage);
    EXPECT_EQ(captured(), 3u);

    bar->engine->setCaptureEnabled(false);
    EXPECT_EQ(bar->engine->capabilities().rawValue(), 43);
    bar->loop.run(bar->engine->refresh());
    bar->drain();
    EXPECT_EQ(captured(), 0u);
}

TEST_F(ClassicCapture, AMissingWindowIsCutOutOfTheDisplayPicture) {
    auto scenario = fourItemBar();
    scenario.applications[2].items[0].captureWindowMissing = true;  // C
    make(scenario);
    bar->engine->setCaptureEnabled(true);
    bar->loop.run(bar->engine->refresh());
    bar->drain();
    EXPECT_TRUE(bar->publishedItem("com.c.C")->capturedImage);
}

TEST_F(ClassicCapture, WithoutPermissionNothingIsCapturedAndNothingFails) {
    auto scenario = fourItemBar();
    scenario.faults.captureDenied = true;
    make(scenario);
    bar->engine->setCaptureEnabled(true);
    bar->loop.run(bar->engine->refresh());
    bar->drain();
    EXPECT_EQ(captured(), 0u);
    EXPECT_TRUE(bar->publishedItem("com.c.C"));
}

}  // namespace
