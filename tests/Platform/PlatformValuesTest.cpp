#include <gtest/gtest.h>

#include "Platform/Accessibility.hpp"
#include "Platform/Cursor.hpp"
#include "Platform/Events.hpp"
#include "Platform/Image.hpp"
#include "Platform/InputActivity.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Platform/ScreenCapture.hpp"
#include "Platform/Screens.hpp"
#include "Platform/StatusBar.hpp"
#include "Platform/Subscription.hpp"
#include "Platform/Workspace.hpp"

namespace {

TEST(Subscription, CancelsOnceOnDestructionAndNotAfterMove) {
    int cancelled = 0;
    {
        platform::Subscription outer;
        {
            platform::Subscription inner([&] { ++cancelled; });
            outer = std::move(inner);
        }
        EXPECT_EQ(cancelled, 0);
        EXPECT_TRUE(outer);
    }
    EXPECT_EQ(cancelled, 1);

    platform::Subscription replaced([&] { ++cancelled; });
    replaced = platform::Subscription([&] { cancelled += 10; });
    EXPECT_EQ(cancelled, 2);
    replaced.reset();
    replaced.reset();
    EXPECT_EQ(cancelled, 12);
}

TEST(Image, CroppedClipsToThePictureAndIsNullWhenNothingIsLeft) {
    auto image = std::make_shared<platform::Image>();
    image->width = 3;
    image->height = 2;
    image->scale = 2;
    for (std::uint8_t i = 0; i < 6; ++i) image->rgba.insert(image->rgba.end(), {i, 0, 0, 255});

    auto cut = image->cropped(1, -1, 5, 2);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->width, 2);
    EXPECT_EQ(cut->height, 1);
    EXPECT_EQ(cut->scale, 2);
    EXPECT_EQ(cut->pixel(0, 0), 0x010000FFu);
    EXPECT_EQ(cut->pixel(1, 0), 0x020000FFu);

    EXPECT_EQ(image->cropped(3, 0, 2, 2), nullptr);
    EXPECT_EQ(image->cropped(0, 0, 0, 2), nullptr);
}

}  // namespace
