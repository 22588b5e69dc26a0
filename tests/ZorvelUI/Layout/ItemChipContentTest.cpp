#include "ZorvelUI/Layout/ItemChipContent.hpp"

#include <gtest/gtest.h>

namespace zorvel {
namespace {

MenuBarItem item(std::optional<std::string> title, bool dormant = false, bool notch = false, bool unmovable = false,
                 std::optional<Section> laneWithoutRoom = std::nullopt) {
    MenuBarItem item;
    item.id.bundleID = "com.example.Weather";
    item.id.title = std::move(title);
    item.appName = "Weather";
    item.isDormant = dormant;
    item.isNotchObscured = notch;
    item.isUnmovable = unmovable;
    item.laneWithoutRoom = laneWithoutRoom;
    return item;
}

TEST(ItemChipContent, TooltipNamesTheItemAndOneReasonAndTheBadgeFollowsTheFlags) {
    using enum ItemChipContent::Badge;
    struct Case {
        MenuBarItem item;
        const char* help;
        ItemChipContent::Badge badge;
        double opacity;
    };
    const Case cases[] = {
        {item("Rain"), "Rain", none, 1},
        {item(std::nullopt), "Weather", none, 1},
        {item(""), "Weather", none, 1},
        {item("Rain", true, false, true), "Rain (not running)", pin, 0.5},
        {item("Rain", false, true, true), "Rain: behind the notch, so macOS isn't drawing it", notch, 1},
        {item("Rain", false, false, true),
         "Rain: macOS won't let Zorvel move this one. Command-drag it in the menu bar yourself.", pin, 1},
        {item("Rain", false, false, false, Section::alwaysHidden),
         "Rain: the menu bar has no room to draw the always-hidden lane, so Zorvel can't move this one where you put it",
         pin, 1},
        {item("Rain", false, false, false, Section::hidden),
         "Rain: the menu bar has no room to draw the hidden lane, so Zorvel can't move this one where you put it", pin,
         1},
        {item("Rain", false, false, true, Section::hidden),
         "Rain: macOS won't let Zorvel move this one. Command-drag it in the menu bar yourself.", pin, 1},
        {item("Rain", false, true, false, Section::hidden), "Rain: behind the notch, so macOS isn't drawing it", notch,
         1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemChipContent::helpText(c.item), c.help);
        EXPECT_EQ(ItemChipContent::badge(c.item), c.badge) << c.help;
        EXPECT_EQ(ItemChipContent::opacity(c.item), c.opacity) << c.help;
    }
}

TEST(ItemChipContent, IconTakesTheFirstOfImageSymbolAppIconPlaceholder) {
    using Kind = ItemChipContent::Icon::Kind;
    auto captured = item("Rain");
    captured.capturedImage = platform::Image::filled(45, 37, 0xFFFFFFFF);
    captured.appIcon = platform::Image::filled(4, 4, 0xFF0000FF);
    auto icon = ItemChipContent::icon(captured);
    EXPECT_EQ(icon.kind, Kind::captured);
    EXPECT_EQ(icon.pointWidth, 22);
    EXPECT_EQ(icon.pointHeight, 18);

    // Too small to make an image of: the next rule draws.
    captured.capturedImage = platform::Image::filled(1, 40, 0xFFFFFFFF);
    EXPECT_EQ(ItemChipContent::icon(captured).kind, Kind::appIcon);

    MenuBarItem wifi;
    wifi.id.bundleID = "com.apple.controlcenter";
    wifi.id.axIdentifier = "com.apple.menuextra.wifi";
    wifi.appIcon = captured.appIcon;
    auto symbol = ItemChipContent::icon(wifi);
    EXPECT_EQ(symbol.kind, Kind::symbol);
    EXPECT_FALSE(symbol.symbol.empty());

    auto bare = ItemChipContent::icon(item("Rain"));
    EXPECT_EQ(bare.kind, Kind::placeholder);
    EXPECT_EQ(bare.symbol, "app.dashed");
}

TEST(ItemChipContent, TheMoveMenuNeverOffersTheLaneTheItemIsIn) {
    auto choices = ItemChipContent::moveChoices(Section::hidden);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].label, "Move to Shown");
    EXPECT_EQ(choices[1].label, "Move to Hidden");
    EXPECT_EQ(choices[2].label, "Move to Always Hidden");
    EXPECT_FALSE(choices[0].isCurrent);
    EXPECT_TRUE(choices[1].isCurrent);
    EXPECT_FALSE(choices[2].isCurrent);
}

}  // namespace
}  // namespace zorvel
