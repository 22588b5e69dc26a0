#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

class AppModelSpacing : public testsupport::ModelFixture {
protected:
    void loginAt(std::int64_t startSeconds) {
        processTable->processes = {platform::ProcessRecord{100, 501, "loginwindow", startSeconds, 0}};
    }
};

TEST_F(AppModelSpacing, TheFirstStartRecordsTheSessionWithoutASpacing) {
    loginAt(1'767'000'000);
    mac->globalPreferences->setValue("NSStatusItemSpacing", rt::json::Value(6));
    start();
    ASSERT_TRUE(model().settings().spacingBaselineSession);
    EXPECT_EQ(model().settings().spacingAppliedAtLogin, std::nullopt);
    EXPECT_TRUE(model().spacingNeedsLogout());  // a spacing set now, none recorded at login
}

TEST_F(AppModelSpacing, ANewSessionRecordsTheSpacingInEffectAndTheSameSessionWritesNothing) {
    loginAt(1'767'000'000);
    writeDataFile("settings.json", R"({"spacingBaselineSession": 1})");
    mac->globalPreferences->setValue("NSStatusItemSpacing", rt::json::Value(6));
    start();
    EXPECT_EQ(model().settings().spacingAppliedAtLogin, 6);
    EXPECT_FALSE(model().spacingNeedsLogout());
    model().setIconSpacing(10);
    EXPECT_TRUE(model().spacingNeedsLogout());
    loop.advance(rt::seconds(1));
    // The same values in a form the store never writes: any write at the next start would show.
    const std::string compact = rt::json::parse(readDataFile("settings.json")).dump();
    writeDataFile("settings.json", compact);

    testsupport::SimulatedModel again(loop, folder.path());
    again.processTable = processTable;
    again.start();
    loop.advance(rt::seconds(1));
    EXPECT_EQ(again.model().settings().spacingAppliedAtLogin, 6);
    EXPECT_EQ(readDataFile("settings.json"), compact);
}

TEST_F(AppModelSpacing, AfterAConfirmedLogOutTheAppStartedAgainOnTheSameHomeNeedsNoLogout) {
    processTable = mac->processTable;
    start();
    model().setIconSpacing(10);
    ASSERT_TRUE(model().spacingNeedsLogout());
    EXPECT_TRUE(loop.run(model().requestLogout()));
    loop.runUntilIdle();

    testsupport::SimulatedModel again(loop, folder.path());
    again.processTable = again.mac->processTable;
    again.start();
    EXPECT_EQ(again.model().settings().spacingAppliedAtLogin, 10);
    EXPECT_FALSE(again.model().spacingNeedsLogout());
}

TEST_F(AppModelSpacing, NoSpacingNowAndNoneAtLoginNeedsNoLogout) {
    start();
    EXPECT_FALSE(model().spacingNeedsLogout());
}

}  // namespace
}  // namespace zorvel
