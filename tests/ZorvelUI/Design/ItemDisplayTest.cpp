#include <gtest/gtest.h>

#include "ZorvelUI/Design/ItemDisplay.hpp"

namespace {

using namespace zorvel;
using design::ItemDisplay::BundlePathLookup;

MenuBarItem item(std::string bundle, std::optional<std::string> title = "Item", std::string app = "App") {
    MenuBarItem i;
    i.id.bundleID = std::move(bundle);
    i.id.title = std::move(title);
    i.appName = std::move(app);
    i.pid = 42;
    return i;
}

MenuBarItem dormant(MenuBarItem i) {
    i.isDormant = true;
    i.pid = 0;
    return i;
}

const auto anIcon = platform::Image::filled(4, 4, 0x336699FF);

BundlePathLookup installedAt(std::string path) {
    return [path](const std::string&) { return std::optional<std::filesystem::path>(path); };
}

TEST(ItemDisplay, ListsOnlyItemsAPersonCanHide) {
    struct Case {
        const char* what;
        MenuBarItem item;
        std::vector<MenuBarItem> others;
        BundlePathLookup bundlePath;
        bool listed;
    };
    auto withIcon = [](MenuBarItem i) {
        i.appIcon = anIcon;
        return i;
    };
    const Case cases[] = {
        {"an ordinary item", item("com.getdropbox.dropbox"), {}, {}, true},
        {"a system-pinned identity", item("com.apple.campo"), {}, {}, false},
        {"Control Center", item("com.apple.controlcenter"), {}, {}, false},
        {"a Control Center helper", item("com.apple.controlcenter.helper"), {}, {}, false},
        {"another menu-bar manager", item("com.surteesstudios.Bartender-setapp"), {}, {}, false},
        {"the system UI server", item("com.apple.systemuiserver"), {}, {}, false},
        {"Spotlight", item("com.apple.Spotlight"), {}, {}, false},
        {"Siri", item("com.apple.Siri"), {}, {}, false},
        {"a title of Clock", item("com.example.a", "Clock"), {}, {}, false},
        {"a title of Wi-Fi", item("com.example.a", "WI-FI"), {}, {}, false},
        {"a title of wifi", item("com.example.a", "wifi"), {}, {}, false},
        {"a title with battery in it", item("com.example.a", "Battery Status"), {}, {}, false},
        {"no title: the application's name counts", item("com.example.a", std::nullopt, "Battery Buddy"), {}, {},
         false},
        {"an empty title: the application's name counts", item("com.example.a", "", "Clock"), {}, {}, false},
        {"a title that only resembles a clock", item("com.example.a", "Clockwise"), {}, {}, true},
        {"a dormant item with an icon", withIcon(dormant(item("com.example.a"))), {}, {}, true},
        {"a dormant item with nothing to show", dormant(item("com.example.a")), {}, {}, false},
        {"a dormant twin of an awake item", withIcon(dormant(item("com.example.a"))),
         {item("COM.EXAMPLE.A")}, {}, false},
        {"a dormant item whose twin is dormant too", withIcon(dormant(item("com.example.a"))),
         {dormant(item("com.example.a"))}, {}, true},
        {"a dormant item built in DerivedData", withIcon(dormant(item("com.example.a"))), {},
         installedAt("/Users/me/Library/Developer/Xcode/DerivedData/A/Build/A.app"), false},
        {"DerivedData only inside the bundle does not count", withIcon(dormant(item("com.example.a"))), {},
         installedAt("/Applications/A.app/Contents/DerivedData/Helper.app"), true},
        {"an awake item built in DerivedData", item("com.example.a"), {},
         installedAt("/Users/me/DerivedData/A.app"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto all = c.others;
        all.push_back(c.item);
        EXPECT_EQ(design::ItemDisplay::isListed(c.item, all, c.bundlePath), c.listed);
    }
}

TEST(ItemDisplay, JudgesACapturedGlyphByItsOpaquePixels) {
    auto with = [](platform::ImageRef image) {
        auto i = item("com.example.a");
        i.capturedImage = std::move(image);
        return i;
    };
    struct Case {
        const char* what;
        MenuBarItem item;
        bool light;
    };
    auto halfLight = std::make_shared<platform::Image>(*platform::Image::filled(16, 16, 0xF0F0F0FF));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) std::fill_n(halfLight->rgba.begin() + (y * 16 + x) * 4, 3, std::uint8_t{0x10});
    const Case cases[] = {
        {"no image", item("com.example.a"), false},
        {"a one-pixel white image", with(platform::Image::filled(1, 1, 0xFFFFFFFF)), true},
        {"a one-pixel black image", with(platform::Image::filled(1, 1, 0x000000FF)), false},
        {"a white glyph", with(platform::Image::filled(32, 22, 0xEEEEEEFF)), true},
        {"a dark glyph", with(platform::Image::filled(32, 22, 0x222222FF)), false},
        {"only transparent pixels", with(platform::Image::filled(32, 22, 0xFFFFFF00)), false},
        {"half light is not mostly light", with(halfLight), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(design::ItemDisplay::capturedGlyphIsLight(c.item), c.light);
    }
}

TEST(ItemDisplay, GivesSystemItemsASymbolByKeyword) {
    EXPECT_EQ(design::ItemDisplay::symbol(item("com.apple.controlcenter", "Wi\u2011Fi")), "wifi");
    EXPECT_EQ(design::ItemDisplay::symbol(item("com.apple.controlcenter", "WiFi")), "wifi");
    EXPECT_EQ(design::ItemDisplay::symbol(item("com.apple.controlcenter", "Battery")), "battery.100");
    auto sound = item("com.apple.controlcenter", std::nullopt);
    sound.id.axIdentifier = "com.apple.menuextra.sound";
    EXPECT_EQ(design::ItemDisplay::symbol(sound), "speaker.wave.2");
    EXPECT_EQ(design::ItemDisplay::symbol(item("com.apple.systemuiserver", "Now Playing")), "play.circle");
    EXPECT_EQ(design::ItemDisplay::symbol(item("com.apple.controlcenter", "Something New")), std::nullopt);
    EXPECT_EQ(design::ItemDisplay::symbol(item("com.example.wifi", "Wi-Fi")), std::nullopt);
}

TEST(ItemDisplay, AMenuIconPrefersTheCaptureAtHalfSizeThenTheAppIconThenASymbol) {
    auto captured = item("com.example.a");
    captured.capturedImage = platform::Image::filled(36, 44, 0xFFFFFFFF);
    captured.appIcon = anIcon;
    auto icon = design::ItemDisplay::menuIcon(captured);
    EXPECT_EQ(icon.image, captured.capturedImage);
    EXPECT_EQ(icon.width, 18);
    EXPECT_EQ(icon.height, 22);
    EXPECT_TRUE(icon.isTemplate);
    captured.capturedImage = nullptr;
    EXPECT_EQ(design::ItemDisplay::menuIcon(captured).image, anIcon);
    EXPECT_EQ(design::ItemDisplay::menuIcon(item("com.example.a")).symbol, "app.dashed");
    EXPECT_EQ(design::ItemDisplay::menuIcon(item("com.apple.controlcenter", "Bluetooth")).symbol, "bluetooth");
}

}  // namespace
