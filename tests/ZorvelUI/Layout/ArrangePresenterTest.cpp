#include "ZorvelUI/Layout/ArrangePresenter.hpp"

#include "Sim/World.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class ArrangePane : public testsupport::ModelFixture {
protected:
    ArrangePresenter& pane() {
        if (!pane_) {
            start();
            pane_ = std::make_unique<ArrangePresenter>(model().shared_from_this(), loop);
            pane_->appeared();
            loop.runUntilIdle();
        }
        return *pane_;
    }

private:
    std::unique_ptr<ArrangePresenter> pane_;
};

TEST_F(ArrangePane, TheDiagnosticsRowCountsEveryItemSeen) {
    struct Case {
        std::vector<MenuBarItem> items;
        const char* text;
    };
    const Case cases[] = {
        {{}, "Accessibility on · 0 menu bar items seen"},
        {{barItem("com.a", Section::shown)}, "Accessibility on · 1 menu bar item seen"},
        {{barItem("com.a", Section::shown), barItem("com.apple.controlcenter", Section::shown)},
         "Accessibility on · 2 menu bar items seen"},
    };
    for (const auto& c : cases) {
        engine->publish(c.items);
        loop.runUntilIdle();
        EXPECT_EQ(pane().diagnostics(), c.text);
        EXPECT_EQ(pane().diagnosticsSymbol(), "checkmark.seal.fill");
    }
    // Control Center is seen but not listed.
    EXPECT_EQ(pane().lane(Section::shown).count(), 1);
}

TEST_F(ArrangePane, UntrustedShowsTheBannerAndNoSearchHintTrustedAndEmptyShowsTheHint) {
    accessibility->trusted = false;
    EXPECT_TRUE(pane().showAccessibilityBanner());
    EXPECT_FALSE(pane().showSearchHint());
    EXPECT_EQ(pane().accessibilityTitle(), "Zorvel needs Accessibility to see your menu bar");
    EXPECT_TRUE(pane().diagnosticsWarns());
    EXPECT_EQ(pane().diagnostics(), "Accessibility off · 0 menu bar items seen");

    accessibility->trusted = true;
    pane().rescan();
    loop.runUntilIdle();
    EXPECT_FALSE(pane().showAccessibilityBanner());
    EXPECT_TRUE(pane().showSearchHint());
}

TEST_F(ArrangePane, TheHidingBannerCarriesTheReasonsTextsAndRetries) {
    EXPECT_FALSE(pane().showHidingBanner());
    engine->setHidingBlocked(HidingBlockedReason::iconMisseated());
    loop.runUntilIdle();
    EXPECT_TRUE(pane().showHidingBanner());
    EXPECT_EQ(pane().hidingHeadline().toStdString(), HidingBlockedReason::iconMisseated().headline());
    EXPECT_FALSE(pane().hidingFix().isEmpty());
    engine->setHidingBlocked(HidingBlockedReason::displayNotHiding());
    loop.runUntilIdle();
    EXPECT_TRUE(pane().hidingFix().isEmpty());
    clearCalls();
    pane().retryHiding();
    loop.runUntilIdle();
    EXPECT_EQ(engine->callsStartingWith("retryHiding").size(), 1u);
}

TEST_F(ArrangePane, AnotherManagerIsNoticedAtEachLaunchAndQuitByItsPrefix) {
    EXPECT_FALSE(pane().otherManagerRunning());
    auto& applications = mac->world->applications();
    sim::ApplicationSpec bartender;
    bartender.bundleIdentifier = "com.surteesstudios.Bartender-setapp";
    bartender.name = "Bartender";
    bartender.running = false;
    applications.add(bartender);
    applications.launch("com.surteesstudios.Bartender-setapp");
    loop.runUntilIdle();
    EXPECT_TRUE(pane().otherManagerRunning());
    applications.quit("com.surteesstudios.Bartender-setapp");
    loop.runUntilIdle();
    EXPECT_FALSE(pane().otherManagerRunning());
}

TEST_F(ArrangePane, TheOwnIconSwitchHidesTheIconAndTheTextsFollowTheClickSetting) {
    EXPECT_EQ(pane().ownIconDetail(), "Click it for Zorvel's menu; right-click it to reveal your hidden items.");
    EXPECT_TRUE(pane().blurb().contains("when you right-click Zorvel's icon"));
    EXPECT_EQ(pane().ownIconHelp(), "Hide Zorvel's icon from the menu bar");
    pane().setIconShown(false);
    EXPECT_TRUE(model().settings().hideZorvelIcon);
    EXPECT_FALSE(engine->iconVisible());
    EXPECT_EQ(pane().ownIconDetail(), "Hidden. {⌥⌘S} still works. Open Zorvel again for Settings.");
    EXPECT_EQ(pane().ownIconHelp(), "Show Zorvel's icon in the menu bar");

    pane().setIconShown(true);
    model().setIconClickOpensMenu(false);
    EXPECT_EQ(pane().ownIconDetail(), "Right-click it for Zorvel's menu; click it to reveal your hidden items.");
    EXPECT_TRUE(pane().blurb().contains("when you click Zorvel's icon"));
}

}  // namespace
}  // namespace zorvel
