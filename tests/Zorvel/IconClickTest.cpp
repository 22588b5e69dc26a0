#include <gtest/gtest.h>

#include "ShellFixture.hpp"

namespace {

using namespace shelltest;
using platform::MouseButton;
namespace flags = platform::eventFlags;

enum class Outcome { menu, reveal, revealAll, secondaryBar, secondaryBarAll };

TEST(IconClick, RoutesEachClickAsTheSettingSays) {
    struct Case {
        const char* name;
        bool clickOpensMenu;
        bool secondaryBar;
        MouseButton button;
        platform::EventFlags eventFlags;
        platform::EventFlags held;
        Outcome expected;
    } cases[] = {
        {"left click", true, false, MouseButton::left, 0, 0, Outcome::menu},
        {"right click", true, false, MouseButton::right, 0, 0, Outcome::reveal},
        {"option right click", true, false, MouseButton::right, flags::alternate, 0, Outcome::revealAll},
        {"control click", true, false, MouseButton::left, flags::control, 0, Outcome::reveal},
        {"option held on the keyboard", true, false, MouseButton::right, 0, flags::alternate, Outcome::revealAll},
        {"option left click opens no menu by itself", true, false, MouseButton::left, flags::alternate, 0,
         Outcome::menu},
        {"swapped: left click", false, false, MouseButton::left, 0, 0, Outcome::reveal},
        {"swapped: option left click", false, false, MouseButton::left, flags::alternate, 0, Outcome::revealAll},
        {"swapped: right click", false, false, MouseButton::right, 0, 0, Outcome::menu},
        {"swapped: control held", false, false, MouseButton::left, 0, flags::control, Outcome::menu},
        {"secondary bar", true, true, MouseButton::right, 0, 0, Outcome::secondaryBar},
        {"secondary bar with option", true, true, MouseButton::right, flags::alternate, 0, Outcome::secondaryBarAll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shell shell;
        shell.model->settingsValue.iconClickOpensMenu = c.clickOpensMenu;
        shell.model->secondaryBar = c.secondaryBar;
        auto delegate = shell.launched();
        shell.heldModifiers = c.held;
        delegate->iconClicked(shell.click(c.button, c.eventFlags));
        shell.loop.runUntilIdle();

        Outcome got = !shell.poppedUp.empty()                    ? Outcome::menu
                      : shell.model->secondaryBarToggles == std::vector<bool>{true} ? Outcome::secondaryBarAll
                      : !shell.model->secondaryBarToggles.empty() ? Outcome::secondaryBar
                      : shell.model->toggles == 1                 ? Outcome::reveal
                      : shell.engine->isRevealed()                ? Outcome::revealAll
                                                                  : Outcome::menu;
        EXPECT_EQ(got, c.expected);
        if (c.expected != Outcome::menu) {
            EXPECT_TRUE(shell.poppedUp.empty());
        }
        if (c.expected == Outcome::secondaryBar || c.expected == Outcome::secondaryBarAll) {
            EXPECT_FALSE(shell.engine->isRevealed()) << "the menu-bar lanes are left alone";
        }
    }
}

TEST(IconClick, AClickOnTheDrawnIconReachesTheDelegate) {
    auto scenario = Shell::defaultScenario();
    scenario.displays[0].notch.reset();  // a new item enters at the left end, which is in the notch otherwise
    Shell shell(scenario);
    shell.launched();
    shell.loop.advance(rt::seconds(2));  // the icon's window is seated
    auto window = shell.engine->statusIcon()->button()->window();
    ASSERT_TRUE(window);
    auto global = platform::Point{window->frame.midX(), shell.world->screens()->primaryDisplayHeight() - window->frame.midY()};
    shell.world->person().clickAt(global);
    shell.loop.runUntilIdle();
    ASSERT_EQ(shell.poppedUp.size(), 1u);
}

}  // namespace
