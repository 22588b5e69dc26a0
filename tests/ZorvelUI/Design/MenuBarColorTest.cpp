#include <gtest/gtest.h>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/DefaultScenario.hpp"
#include "Sim/Mac.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelUI/Design/MenuBarColor.hpp"

namespace {

using zorvel::design::MenuBarColor;

// One display, whose picture the test paints.
class OneScreen final : public platform::Screens, public platform::DesktopPictures {
public:
    bool hasScreen = true;
    platform::ImageRef picture;

    std::vector<platform::Screen> screens() const override { return hasScreen ? std::vector{screen()} : std::vector<platform::Screen>{}; }
    std::optional<platform::Screen> mainScreen() const override {
        return hasScreen ? std::optional(screen()) : std::nullopt;
    }
    platform::DisplayId mainDisplayId() const override { return 7; }
    double primaryDisplayHeight() const override { return 982; }
    platform::Subscription onScreenParametersChanged(std::function<void()>) override { return {}; }
    platform::ImageRef desktopPicture(platform::DisplayId display) const override {
        return display == 7 ? picture : nullptr;
    }

private:
    static platform::Screen screen() {
        platform::Screen s;
        s.displayId = 7;
        s.frame = platform::Rect::make(0, 0, 1512, 982);
        return s;
    }
};

std::uint32_t rgb(int r, int g, int b) { return std::uint32_t(r) << 24 | std::uint32_t(g) << 16 | std::uint32_t(b) << 8 | 0xFF; }

// `top` over the first `topRows` rows, `rest` below.
platform::ImageRef banded(int height, int topRows, std::uint32_t top, std::uint32_t rest) {
    auto image = std::make_shared<platform::Image>(*platform::Image::filled(40, height, rest));
    for (int y = 0; y < topRows; ++y)
        for (int x = 0; x < image->width; ++x)
            for (int c = 0; c < 4; ++c) image->rgba[(std::size_t(y) * image->width + x) * 4 + c] = std::uint8_t(top >> (24 - 8 * c));
    return image;
}

struct Fixture {
    rt::VirtualLoop loop;
    std::shared_ptr<OneScreen> screen = std::make_shared<OneScreen>();
    MenuBarColor color{screen, screen, loop};
};

TEST(MenuBarColor, AveragesTheTopTwentiethAndCallsItDarkBelowAFiftyFivePercentLuma) {
    const auto white = rgb(255, 255, 255);
    struct Case {
        const char* name;
        platform::ImageRef picture;
        MenuBarColor::Color expected;
        bool dark;
    } cases[] = {
        {"grey 140 of 255 is just dark", platform::Image::filled(40, 40, rgb(140, 140, 140)), {140 / 255., 140 / 255., 140 / 255.}, true},
        {"grey 141 of 255 is just light", platform::Image::filled(40, 40, rgb(141, 141, 141)), {141 / 255., 141 / 255., 141 / 255.}, false},
        {"green weighs most: 240 is light", platform::Image::filled(40, 40, rgb(0, 240, 0)), {0, 240 / 255., 0}, false},
        {"green 238 is dark", platform::Image::filled(40, 40, rgb(0, 238, 0)), {0, 238 / 255., 0}, true},
        {"only the top twentieth counts", banded(40, 2, rgb(0, 0, 0), white), {0, 0, 0}, true},
        {"the twentieth is whole rows", banded(40, 3, white, rgb(0, 0, 0)), {1, 1, 1}, false},
        {"a short picture reads its first row", banded(10, 1, rgb(30, 30, 30), white), {30 / 255., 30 / 255., 30 / 255.}, true},
        {"the rows average", banded(40, 1, rgb(0, 0, 0), white), {0.5, 0.5, 0.5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.screen->picture = c.picture;
        auto sampled = f.color.sampled();
        ASSERT_TRUE(sampled);
        EXPECT_NEAR(sampled->red, c.expected.red, 1e-9);
        EXPECT_NEAR(sampled->green, c.expected.green, 1e-9);
        EXPECT_NEAR(sampled->blue, c.expected.blue, 1e-9);
        ASSERT_TRUE(f.color.cache());
        EXPECT_EQ(f.color.cache()->isDark, c.dark);
    }
}

TEST(MenuBarColor, ReusesASampleForAMinuteAndKeepsItWhenThePictureCannotBeRead) {
    const auto black = platform::Image::filled(40, 40, rgb(0, 0, 0));
    const auto white = platform::Image::filled(40, 40, rgb(255, 255, 255));
    struct Case {
        const char* name;
        double after;
        platform::ImageRef nextPicture;
        bool screenLeft;
        std::optional<double> sampledRed;  // none: no sample
        double cachedRed;
        double cachedAt;
    } cases[] = {
        {"59 s: the cached sample", 59, white, false, 0, 0, 0},
        {"60 s: the picture again", 60, white, false, 1, 1, 60},
        {"no readable picture: none, the cache stays", 60, nullptr, false, std::nullopt, 0, 0},
        {"no main screen: none, the cache stays", 61, white, true, std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.screen->picture = black;
        ASSERT_TRUE(f.color.sampled());
        f.screen->picture = c.nextPicture;
        f.screen->hasScreen = !c.screenLeft;
        f.loop.advance(rt::seconds(c.after));
        auto sampled = f.color.sampled();
        ASSERT_EQ(sampled.has_value(), c.sampledRed.has_value());
        if (sampled) {
            EXPECT_EQ(sampled->red, *c.sampledRed);
        }
        ASSERT_TRUE(f.color.cache());
        EXPECT_EQ(f.color.cache()->color.red, c.cachedRed);
        EXPECT_EQ(f.color.cache()->time.time_since_epoch(), rt::seconds(c.cachedAt));
    }
    Fixture never;
    never.screen->picture = nullptr;
    EXPECT_FALSE(never.color.sampled());
    EXPECT_FALSE(never.color.cache()) << "nothing before the first sample";
}

TEST(MenuBarColor, TheSimulatedMacsPicturesSampleAsThePersonSeesThem) {
    struct Case {
        sim::DesktopPicture picture;
        std::optional<bool> dark;
    } cases[] = {{sim::DesktopPicture::light, false}, {sim::DesktopPicture::dark, true}, {sim::DesktopPicture::none, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.picture));
        rt::VirtualLoop loop;
        testsupport::TemporaryFolder home;
        auto scenario = sim::defaultScenario();
        scenario.displays.front().desktopPicture = c.picture;
        auto mac = sim::Mac::create(loop, home.path(), scenario);
        MenuBarColor color(mac->world->screens(), mac->desktopPictures, loop);
        EXPECT_EQ(color.sampled().has_value(), c.dark.has_value());
        if (c.dark) {
            EXPECT_EQ(color.cache()->isDark, *c.dark);
        }
    }
}

}  // namespace
