#include <gtest/gtest.h>

#include "Platform/ImageDrawing.hpp"
#include "Platform/PngCodec.hpp"

namespace {

TEST(PngCodec, RoundTripsPixelsAndRefusesOtherBytes) {
    auto image = std::make_shared<platform::Image>(*platform::Image::filled(3, 2, 0x11223344));
    image->rgba[0] = 0xFF;
    auto png = platform::encodePng(*image);
    ASSERT_TRUE(png);
    EXPECT_EQ(png, platform::encodePng(*image));  // the same pixels give the same bytes

    auto back = platform::decodePng(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, image->rgba);

    EXPECT_EQ(platform::decodePng("not a png"), nullptr);
    EXPECT_EQ(platform::encodePng(platform::Image{}), std::nullopt);
}

TEST(ImageDrawing, AveragesCoveredPixelsWeightedByAlpha) {
    // Left half opaque red, right half fully transparent (with a colour that must not bleed in).
    platform::Image source = *platform::Image::filled(2, 1, 0x00FF0000);
    source.rgba[0] = 0xFF;
    source.rgba[1] = 0x00;
    source.rgba[3] = 0xFF;
    auto one = platform::drawnScaled(source, 1, 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->pixel(0, 0), 0xFF000080u);

    auto grown = platform::drawnScaled(source, 4, 2);
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->scale, 2) << "the same points in twice the pixels";
    EXPECT_EQ(grown->pixel(0, 1), 0xFF0000FFu);
    EXPECT_EQ(grown->pixel(3, 0) & 0xFF, 0u);
    EXPECT_EQ(platform::drawnScaled(source, 0, 4), nullptr);
}

}  // namespace
