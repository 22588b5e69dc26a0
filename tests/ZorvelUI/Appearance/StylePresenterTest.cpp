#include "ZorvelUI/Appearance/StylePresenter.hpp"

#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

class StylePane : public testsupport::ModelFixture {
protected:
    StylePresenter& pane() {
        if (!pane_) {
            start();
            pane_ = std::make_unique<StylePresenter>(model().shared_from_this());
            overlay->applied.clear();
        }
        return *pane_;
    }

private:
    std::unique_ptr<StylePresenter> pane_;
};

TEST_F(StylePane, EveryChangeStoresTheWholeLookAndRedrawsAtOnce) {
    pane().setTintEnabled(true);
    pane().pickColor(0.1, 0.5, 1.0);
    pane().setTintOpacity(0.289);
    pane().setCornerRadius(7);
    pane().setShadowEnabled(true);
    ASSERT_EQ(overlay->applied.size(), 5u);
    const Appearance expected{.tintEnabled = true, .tintHex = "#1A80FF", .tintOpacity = 0.289,
                              .shadowEnabled = true, .cornerRadius = 7};
    EXPECT_EQ(overlay->applied.back(), expected);
    EXPECT_EQ(model().settings().appearance, expected);
    EXPECT_EQ(pane().strengthReadout(), "28%");
    EXPECT_EQ(pane().cornerReadout(), "7pt");
    loop.advance(rt::seconds(0.5));
    EXPECT_NE(readDataFile("settings.json").find("#1A80FF"), std::string::npos);
}

TEST_F(StylePane, AStoredColourShowsUpperCasedAndABadOneOverBlack) {
    auto look = Appearance{.tintEnabled = true, .tintHex = "#e79a2b"};
    pane();
    model().setAppearance(look);
    EXPECT_EQ(pane().tintHex(), "#E79A2B");
    EXPECT_EQ(pane().swatch(), "#E79A2B");
    EXPECT_EQ(model().settings().appearance.tintHex, "#e79a2b");
    look.tintHex = "-00001";
    model().setAppearance(look);
    EXPECT_EQ(pane().tintHex(), "-00001");
    EXPECT_EQ(pane().swatch(), "#000000");
}

TEST_F(StylePane, PixelPerfectIconsSwitchCaptureOnAndRefresh) {
    pane();
    clearCalls();
    pane().setPixelPerfect(true);
    loop.runUntilIdle();
    EXPECT_TRUE(model().settings().pixelPerfectIconsEnabled);
    EXPECT_TRUE(engine->captureEnabled());
    EXPECT_EQ(engine->callsStartingWith("refresh").size(), 1u);
}

}  // namespace
}  // namespace zorvel
