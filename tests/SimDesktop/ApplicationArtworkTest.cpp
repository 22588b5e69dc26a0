#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/BarRenderer.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

// The pixels of a picture that are near white and opaque: a glyph drawn on an icon's tile.
std::set<std::pair<int, int>> whiteMarks(const platform::Image& image) {
    std::set<std::pair<int, int>> marks;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (const auto p = image.pixel(x, y); (p & 0xFF) > 200 && (p >> 24) > 230 && ((p >> 16) & 0xFF) > 230 &&
                                                   ((p >> 8) & 0xFF) > 230)
                marks.insert({x, y});
    return marks;
}

// The pixels of a capture drawn in the bar's text colour, or near it.
std::set<std::pair<int, int>> inkOf(const platform::Image& image) {
    std::set<std::pair<int, int>> ink;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if ((image.pixel(x, y) >> 24) < 0x80) ink.insert({x, y});
    return ink;
}

struct DrawnMac {
    sim::World& world() { return app.world(); }
    platform::ImageRef iconOf(const std::string& bundle) {
        return world().applications().iconOfApplication(*world().applications().pidOf(bundle));
    }
    platform::ImageRef captureOf(const std::string& bundle) {
        const auto pid = world().applications().pidOf(bundle);
        return sim::BarRenderer(world()).itemWindow(world().menuBar().itemsOf(*pid).at(0));
    }

    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app{loop, {home.path(), {}, {}}, std::make_shared<simdesktop::DesignTokens>()};
};

// Each application of the drawn Mac can be told apart by its icon and by what capture sees of its item, not
// only by a colour.
TEST(ApplicationArtwork, IconsAndCapturesShowEachApplicationsOwnGlyph) {
    DrawnMac mac;
    const std::string dropbox = "com.getdropbox.dropbox", drive = "com.google.drivefs", tailscale = "io.tailscale.ipn.macsys";
    std::set<std::set<std::pair<int, int>>> glyphs;
    for (const auto& bundle : {dropbox, drive, tailscale}) {
        const auto icon = mac.iconOf(bundle);
        ASSERT_TRUE(icon) << bundle;
        const auto marks = whiteMarks(*icon);
        EXPECT_GT(marks.size(), 50u) << bundle << ": a glyph on the tile";
        glyphs.insert(marks);
        EXPECT_EQ(icon->pixel(0, 0) & 0xFF, 0u) << bundle << ": a rounded tile, clear at its corners";
    }
    EXPECT_EQ(glyphs.size(), 3u) << "three different glyphs";

    // Two items of the same width: the glyph's shape, in the bar's ink on the bar's colour.
    const auto dropboxItem = mac.captureOf(dropbox), driveItem = mac.captureOf(drive);
    ASSERT_TRUE(dropboxItem && driveItem);
    ASSERT_EQ(dropboxItem->width, driveItem->width);
    EXPECT_EQ(dropboxItem->pixel(0, 0), sim::BarRenderer::barColor);
    EXPECT_GT(inkOf(*dropboxItem).size(), 20u);
    EXPECT_NE(inkOf(*dropboxItem), inkOf(*driveItem));
}

}  // namespace
