#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class AppModelActivation : public testsupport::ModelFixture {
protected:
    MenuBarItem item(const std::string& bundleID, std::optional<std::string> axIdentifier, std::int64_t ordinal,
                     std::string title) {
        auto result = barItem(bundleID, Section::hidden);
        result.id.axIdentifier = std::move(axIdentifier);
        result.id.ordinal = ordinal;
        result.id.title = std::move(title);
        return result;
    }
    std::string hotkeyLog() const { return readDataFile("hotkey-log.txt"); }
};

TEST_F(AppModelActivation, ItemHotkeysFindTheirItemThroughLooserAndLooserKeys) {
    auto dormant = item("com.example", "status", 2, "Dormant");
    dormant.isDormant = true;
    engine->publish({dormant, item("com.example", "status", 3, "Status"), item("com.example", "other", 0, "Other"),
                     item("org.plain", std::nullopt, 1, "Plain")});
    start();
    clearCalls();
    const std::pair<const char*, const char*> cases[] = {
        {"com.example#status##2", "Status"},  // the ordinal changed
        {"com.example#gone##7", "Status"},    // the identifier changed too: the application's first item
        {"org.plain###1", "Plain"},           // exact
        {"com.example", "NO MATCH"},          // not of the usual form: only an exact key matches
    };
    for (const auto& [key, match] : cases) model().activateItem(key);
    loop.runUntilIdle();
    EXPECT_EQ(engine->calls, (std::vector<std::string>{"activate com.example#status##3", "activate com.example#status##3",
                                                       "activate org.plain###1"}));
    const std::string log = hotkeyLog();
    for (const auto& [key, match] : cases)
        EXPECT_NE(log.find(std::string(" key=") + key + " fired -> " + match + "\n"), std::string::npos) << key;
}

TEST_F(AppModelActivation, ARefusedActivationIsOnlyLogged) {
    start();
    engine->failActivate = true;
    model().activate(item("com.x", std::nullopt, 0, "X").id, ClickKind::left);
    loop.runUntilIdle();
    EXPECT_TRUE(hotkeyLog().ends_with(" key=com.x###0 activate FAILED: EngineError.itemNotFound\n"));
}

TEST_F(AppModelActivation, BlankAliasesAreNotStored) {
    auto x = item("com.x", std::nullopt, 0, "X");
    start();
    model().setAlias("  ", x);
    EXPECT_EQ(model().alias(x), std::nullopt);
    model().setAlias("wx", x);
    EXPECT_EQ(model().alias(x), "wx");
}

}  // namespace
}  // namespace zorvel
