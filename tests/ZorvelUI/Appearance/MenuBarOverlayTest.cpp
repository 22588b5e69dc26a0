#include "ZorvelUI/Appearance/MenuBarOverlay.hpp"

#include <gtest/gtest.h>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/DefaultScenario.hpp"
#include "Sim/Mac.hpp"
#include "Support/TemporaryFolder.hpp"

namespace zorvel {
namespace {

class Overlay : public ::testing::Test {
protected:
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder folder;
    std::shared_ptr<sim::Mac> mac = sim::Mac::create(loop, folder.path(), sim::defaultScenario());
    std::shared_ptr<MenuBarOverlay> overlay =
        MenuBarOverlay::make(loop, mac->world->screens(), mac->borderlessWindows, [] { return false; });

    std::vector<sim::BorderlessWindows::Shown> windows() const { return mac->borderlessWindows->windows(); }
};

TEST_F(Overlay, EachApplyLeavesOneShownWindowPerScreenAndNoneWhenTheLookIsOff) {
    const Appearance tint{.tintEnabled = true, .tintOpacity = 0.5};
    overlay->apply(tint);
    overlay->apply(tint);
    ASSERT_EQ(windows().size(), 1u);
    EXPECT_TRUE(windows()[0].visible);
    EXPECT_EQ(windows()[0].options.level, 25);
    EXPECT_TRUE(windows()[0].options.ignoresMouse);

    overlay->apply(Appearance{.cornerRadius = 6});
    EXPECT_TRUE(windows().empty());
}

TEST_F(Overlay, ADisplayChangeRebuildsWithTheLastLookOncePerBurst) {
    overlay->apply(Appearance{.shadowEnabled = true});
    sim::DisplaySpec second;
    second.id = 2;
    second.frame = platform::Rect::make(1512, 0, 1920, 1080);
    mac->world->displays().add(second);
    loop.runUntilIdle();
    auto shown = windows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].options.frame.width(), 1920);
    EXPECT_EQ(shown[1].options.frame.height(), 24 + 10);

    mac->world->displays().remove(2);
    loop.runUntilIdle();
    EXPECT_EQ(windows().size(), 1u);
}

}  // namespace
}  // namespace zorvel
