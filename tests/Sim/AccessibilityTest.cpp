#include "SimFixture.hpp"

namespace simtest {
namespace {

namespace attr = platform::axAttribute;
using platform::AXError;
using platform::AXElementRef;

class AccessibilityTest : public SimTest {
protected:
    AXElementRef appElement(const std::string& key) {
        return world->accessibilityService()->applicationElement(*world->applications().pidOf(key));
    }
    std::vector<AXElementRef> itemsOf(const std::string& key) {
        auto bar = appElement(key)->attributeValue(attr::extrasMenuBar);
        if (!bar) return {};
        return std::get<std::vector<AXElementRef>>(
            *std::get<AXElementRef>(*bar)->attributeValue(attr::children));
    }
};

TEST_F(AccessibilityTest, ItemsExposeTheirTextsAndFramesThroughTheirApplicationsExtrasBar) {
    auto scenario = smallMac();
    auto& blueprint = scenario.applications[1].items[0];
    blueprint.identifier = "b-item";
    blueprint.title = "";
    blueprint.description = "B status";
    start(scenario);

    auto items = itemsOf("com.b");
    ASSERT_EQ(items.size(), 1u);
    auto& item = items[0];
    EXPECT_EQ(std::get<std::string>(*item->attributeValue(attr::identifier)), "b-item");
    EXPECT_EQ(std::get<std::string>(*item->attributeValue(attr::title)), "");
    EXPECT_EQ(std::get<std::string>(*item->attributeValue(attr::description)), "B status");
    EXPECT_EQ(item->attributeValue(attr::help).error(), AXError::noValue);
    EXPECT_EQ(std::get<platform::Point>(*item->attributeValue(attr::position)), (platform::Point{880, 0}));
    EXPECT_EQ(std::get<platform::Size>(*item->attributeValue(attr::size)), (platform::Size{30, 24}));
    EXPECT_EQ(item->attributeValue("AXNoSuchThing").error(), AXError::attributeUnsupported);
    EXPECT_EQ(item->processIdentifier(), *world->applications().pidOf("com.b"));

    // Finder-like applications without status items have no extras bar.
    auto noItems = appWithItems("com.none", {});
    world->applications().add(noItems);
    EXPECT_EQ(appElement("com.none")->attributeValue(attr::extrasMenuBar).error(), AXError::noValue);

    // An item whose application quit is gone.
    world->applications().quit("com.b");
    EXPECT_EQ(item->attributeValue(attr::position).error(), AXError::invalidUIElement);
}

TEST_F(AccessibilityTest, WithoutTrustEveryRequestFailsAndThePromptIsCounted) {
    auto scenario = smallMac();
    scenario.faults.accessibilityUntrusted = true;
    start(scenario);
    auto ax = world->accessibilityService();
    EXPECT_FALSE(ax->isProcessTrusted());
    EXPECT_EQ(appElement("com.a")->attributeValue(attr::extrasMenuBar).error(), AXError::apiDisabled);
    EXPECT_FALSE(ax->isProcessTrustedWithPrompt(false));
    EXPECT_FALSE(ax->isProcessTrustedWithPrompt(true));
    EXPECT_EQ(world->accessibility().promptCount(), 1);

    world->faults().accessibilityGrantedOnPrompt = true;
    EXPECT_TRUE(ax->isProcessTrustedWithPrompt(true));
    EXPECT_EQ(itemsOf("com.a").size(), 1u);
}

TEST_F(AccessibilityTest, AHungApplicationCostsTheMessagingTimeOutAndFails) {
    auto scenario = smallMac();
    scenario.applications[0].hung = true;
    scenario.applications[1].accessibilityDelay = 0.1;
    start(scenario);

    auto hung = appElement("com.a");
    ASSERT_EQ(hung->setMessagingTimeout(0.25), AXError::success);
    auto before = loop.now();
    EXPECT_EQ(hung->attributeValue(attr::extrasMenuBar).error(), AXError::cannotComplete);
    EXPECT_EQ(loop.now() - before, rt::seconds(0.25));

    // Without a time-out of its own an element waits the default.
    before = loop.now();
    EXPECT_EQ(appElement("com.a")->attributeValue(attr::extrasMenuBar).error(), AXError::cannotComplete);
    EXPECT_EQ(loop.now() - before, rt::seconds(6));
    world->accessibilityService()->systemWideElement()->setMessagingTimeout(1);
    before = loop.now();
    EXPECT_FALSE(appElement("com.a")->attributeValue(attr::role));
    EXPECT_EQ(loop.now() - before, rt::seconds(1));

    // A slow application answers once its delay has passed, when that is within the time-out.
    auto slow = appElement("com.b");
    slow->setMessagingTimeout(0.25);
    before = loop.now();
    EXPECT_TRUE(slow->attributeValue(attr::extrasMenuBar));
    EXPECT_EQ(loop.now() - before, rt::seconds(0.1));

    world->applications().setHung("com.a", false);
    EXPECT_EQ(itemsOf("com.a").size(), 1u);
}

TEST_F(AccessibilityTest, ChildrenListOnlySeatedItems) {
    auto scenario = smallMac();
    scenario.applications[2].items.push_back(scenario.applications[2].items[0]);
    scenario.applications[2].running = false;
    scenario.menuBar.seatingDelay = rt::seconds(1);
    start(scenario);
    world->applications().launch("com.c");
    EXPECT_EQ(appElement("com.c")->attributeValue(attr::extrasMenuBar).error(), AXError::noValue);
    loop.advance(rt::seconds(1));
    EXPECT_EQ(itemsOf("com.c").size(), 2u);
}

}  // namespace
}  // namespace simtest
