#include "SettingsWindowFixture.hpp"

namespace zorvel::settingswindow {
namespace {

class SearchPaneWindow : public SettingsWindow {};

// How light a pixel of the window is, 0 to 255.
int lightness(const QImage& shot, QPoint at) { return qGray(shot.pixel(at)); }

// A captured glyph is a template: in the pane's rows it takes the ink of the window's appearance, so a white
// glyph from a dark bar still reads on a light card.
TEST_F(SearchPaneWindow, ARowsCapturedGlyphIsDrawnInTheInkOfEachAppearance) {
    auto glyph = barItem("com.example.glyph", Section::hidden, 30);
    glyph.id.title = "Glyph";
    glyph.capturedImage = platform::Image::filled(40, 40, 0xFFFFFFFF, 2);
    engine->publish({glyph});
    settle();
    settings->show();
    showPane("search");
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        views.theme().setDark(dark);
        settle();
        std::vector<QQuickItem*> icons;
        collect(window().contentItem(), [](QQuickItem* item) {
            return item->inherits("QQuickImage") && item->property("source").toString().contains("/template/") &&
                   shows(item);
        }, icons);
        ASSERT_EQ(icons.size(), 1u);
        const auto shot = window().grabWindow();
        const auto centre = testsupport::centreOf(icons.front()) * shot.devicePixelRatio();
        const auto beside = centre - QPoint(static_cast<int>(icons.front()->width()), 0);
        if (dark) {
            EXPECT_GT(lightness(shot, centre), 200);
            EXPECT_LT(lightness(shot, beside), 100) << "the card behind it is dark";
        } else {
            EXPECT_LT(lightness(shot, centre), 60);
            EXPECT_GT(lightness(shot, beside), 200) << "the card behind it is light";
        }
    }
}

}  // namespace
}  // namespace zorvel::settingswindow
