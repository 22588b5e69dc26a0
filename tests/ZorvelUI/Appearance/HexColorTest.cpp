#include "ZorvelUI/Appearance/HexColor.hpp"

#include <gtest/gtest.h>

#include "ZorvelUI/Appearance/StyleReadouts.hpp"

namespace zorvel {
namespace {

TEST(HexColor, ParsesSixDigitsAndNothingElse) {
    const auto orange = RgbColor{0xE7 / 255.0, 0x9A / 255.0, 0x2B / 255.0};
    for (const char* good : {"#E79A2B", "e79a2b", " \t#e79A2b\t "}) EXPECT_EQ(colorFromHex(good), orange) << good;
    for (const char* bad : {"#FFF", "##E79A2B", "#E79A2G", "-00001", "+00001", "#E79A2B\n", "", "#", "#E79A2B0"})
        EXPECT_FALSE(colorFromHex(bad)) << bad;
}

TEST(HexColor, WritesUpperCaseRoundingHalvesAwayFromZero) {
    EXPECT_EQ(hexString({0.1, 0.5, 1.0}), "#1A80FF");
    EXPECT_EQ(hexString({0, 0, 0}), "#000000");
    EXPECT_EQ(hexString({-0.5, 2.0, 0xAB / 255.0}), "#00FFAB");
    EXPECT_EQ(hexString(*colorFromHex("#0a0b0c")), "#0A0B0C");
}

TEST(StyleReadouts, StrengthTruncatesButIgnoresBinaryNoise) {
    struct Case {
        double opacity;
        const char* readout;
    };
    const Case cases[] = {{0, "0%"}, {0.289, "28%"}, {0.29, "29%"}, {0.57, "57%"}, {1, "100%"}};
    for (auto c : cases) EXPECT_EQ(StyleReadouts::strength(c.opacity), c.readout) << c.opacity;
}

TEST(StyleReadouts, CornersReadOffAtZero) {
    EXPECT_EQ(StyleReadouts::cornerRadius(0), "Off");
    EXPECT_EQ(StyleReadouts::cornerRadius(7), "7pt");
    EXPECT_EQ(StyleReadouts::cornerRadius(7.9), "7pt");
}

}  // namespace
}  // namespace zorvel
