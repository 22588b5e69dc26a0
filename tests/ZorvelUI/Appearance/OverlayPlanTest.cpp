#include "ZorvelUI/Appearance/OverlayPlan.hpp"

#include <gtest/gtest.h>

namespace zorvel {
namespace {

using platform::Rect;
using platform::WindowLayer;

// A 1512 x 982 laptop with a 24-point bar, and a 1920 x 1080 display above it on the right whose bar hides.
platform::Screen screen(Rect frame, Rect visibleFrame) {
    platform::Screen screen;
    screen.frame = frame;
    screen.visibleFrame = visibleFrame;
    return screen;
}
platform::Screen laptop() { return screen(Rect::make(0, 0, 1512, 982), Rect::make(0, 0, 1512, 958)); }
platform::Screen hiddenBarDisplay() {
    return screen(Rect::make(1512, 982, 1920, 1080), Rect::make(1512, 982, 1920, 1080));
}
platform::Screen tallBarDisplay() { return screen(Rect::make(0, 0, 1512, 982), Rect::make(0, 0, 1512, 945)); }

TEST(OverlayPlan, NothingIsDrawnWithoutATintAnEdgeOrAShadow) {
    EXPECT_TRUE(OverlayPlan::windows({laptop()}, Appearance{.cornerRadius = 8}, false).empty());
}

TEST(OverlayPlan, EachScreenGetsAClickThroughStripOverItsBarInScreenOrder) {
    auto windows = OverlayPlan::windows({laptop(), hiddenBarDisplay()}, Appearance{.borderEnabled = true}, false);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].frame, Rect::make(0, 958, 1512, 24));
    EXPECT_EQ(windows[1].frame, Rect::make(1512, 2038, 1920, 24));
    for (const auto& window : windows) {
        EXPECT_EQ(window.level, 25);
        EXPECT_TRUE(window.ignoresMouse && window.onAllSpaces && window.stationary && window.ignoresCycle);
        EXPECT_FALSE(window.hasShadow);
        // The edge alone: the lowest two points of the bar, in the label colour.
        ASSERT_EQ(window.layers.size(), 1u);
        EXPECT_EQ(window.layers[0].frame, Rect::make(0, 0, window.frame.width(), 2));
        EXPECT_EQ(window.layers[0].color, (platform::Rgba{0, 0, 0, 0.35}));
    }
    EXPECT_EQ(OverlayPlan::windows({laptop()}, Appearance{.borderEnabled = true}, true)[0].layers[0].color,
              (platform::Rgba{1, 1, 1, 0.35}));
}

TEST(OverlayPlan, TheShadowHangsTenPointsBelowTheBar) {
    auto shadowOnly = OverlayPlan::windows({laptop()}, Appearance{.shadowEnabled = true}, false);
    ASSERT_EQ(shadowOnly.size(), 1u);
    EXPECT_EQ(shadowOnly[0].frame, Rect::make(0, 948, 1512, 34));
    ASSERT_EQ(shadowOnly[0].layers.size(), 1u);
    const auto& shadow = shadowOnly[0].layers[0];
    EXPECT_EQ(shadow.kind, WindowLayer::Kind::gradient);
    EXPECT_EQ(shadow.frame, Rect::make(0, 0, 1512, 10));
    EXPECT_EQ(shadow.colors, (std::vector<platform::Rgba>{{0, 0, 0, 0.28}, {0, 0, 0, 0}}));
    EXPECT_EQ(shadow.startPoint, (platform::Point{0.5, 1.0}));
    EXPECT_EQ(shadow.endPoint, (platform::Point{0.5, 0.0}));

    auto all = OverlayPlan::windows({laptop()}, Appearance{.tintEnabled = true, .borderEnabled = true,
                                                            .shadowEnabled = true}, false);
    ASSERT_EQ(all[0].layers.size(), 3u);
    EXPECT_EQ(all[0].layers[0].frame, Rect::make(0, 10, 1512, 24));
    EXPECT_EQ(all[0].layers[1].frame, Rect::make(0, 10, 1512, 2));
    EXPECT_EQ(all[0].layers[2].kind, WindowLayer::Kind::gradient);
}

TEST(OverlayPlan, TheTintsStrengthColourAndCorners) {
    struct Case {
        const char* name;
        Appearance look;
        platform::Screen screen;
        platform::Rgba color;
        double radius;
    };
    const Case cases[] = {
        {"strength 0 paints the faintest tint", {.tintEnabled = true, .tintHex = "#E79A2B"}, laptop(),
         {0xE7 / 255.0, 0x9A / 255.0, 0x2B / 255.0, 0.18}, 0},
        {"strength 0.5", {.tintEnabled = true, .tintHex = " e79a2b ", .tintOpacity = 0.5}, laptop(),
         {0xE7 / 255.0, 0x9A / 255.0, 0x2B / 255.0, 0.5}, 0},
        {"no colour paints black", {.tintEnabled = true, .tintHex = "-00001", .tintOpacity = 0.5}, laptop(),
         {0, 0, 0, 0.5}, 0},
        {"radius 30 on a 24-point bar", {.tintEnabled = true, .cornerRadius = 30}, laptop(), {0, 0, 0, 0.18}, 12},
        {"radius 8 on a 37-point bar", {.tintEnabled = true, .cornerRadius = 8}, tallBarDisplay(), {0, 0, 0, 0.18}, 8},
    };
    for (const auto& c : cases) {
        auto windows = OverlayPlan::windows({c.screen}, c.look, false);
        ASSERT_EQ(windows.size(), 1u) << c.name;
        ASSERT_EQ(windows[0].layers.size(), 1u) << c.name;
        const auto& tint = windows[0].layers[0];
        EXPECT_EQ(tint.color, c.color) << c.name;
        EXPECT_EQ(tint.cornerRadius, c.radius) << c.name;
        EXPECT_EQ(tint.lowerCornersOnly, c.radius > 0) << c.name;
        EXPECT_EQ(tint.frame.height(), windows[0].frame.height()) << c.name;
    }
}

}  // namespace
}  // namespace zorvel
