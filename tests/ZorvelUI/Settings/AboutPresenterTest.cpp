#include "ZorvelUI/Settings/AboutPresenter.hpp"

#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

class AboutPane : public testsupport::ModelFixture {
protected:
    std::unique_ptr<AboutPresenter> pane(ReportHooks hooks = {}) {
        start();
        return std::make_unique<AboutPresenter>(model().shared_from_this(), std::move(hooks));
    }
};

TEST_F(AboutPane, TheDataNoteSaysWhetherTheSetupIsAlsoInICloud) {
    auto about = pane();
    EXPECT_EQ(about->dataFolder().toStdString(), dataFolder().string());
    EXPECT_EQ(about->dataNote(), "One file each for your layout, settings, profiles, and rules, with backups beside them.");
    EXPECT_EQ(about->syncTiming(), "off");
}

TEST_F(AboutPane, WithSyncOnTheNoteAndTheSyncRowSaySo) {
    writeDataFile("settings.json", R"({"cloudSyncEnabled": true})");
    auto about = pane();
    EXPECT_TRUE(about->dataNote().endsWith("with backups beside them. Also synced through iCloud."));
    EXPECT_EQ(about->syncTiming(), "on");
}

TEST_F(AboutPane, WhatLeavesThisMacFollowsTheUpdaterSyncAndConsent) {
    bool allowed = false;
    int opened = 0;
    auto about = pane({.openReport = [&] { ++opened; }, .sendingAllowed = [&] { return allowed; }});
    EXPECT_EQ(about->updateCheckTiming(), "not from this copy");
    model().setAutomaticUpdateChecks(true);
    EXPECT_EQ(about->updateCheckTiming(), "once a day");
    model().setAutomaticUpdateChecks(false);
    EXPECT_EQ(about->updateCheckTiming(), "when you press Check Now");

    EXPECT_EQ(about->reportTiming(), "off");
    allowed = true;
    EXPECT_EQ(about->reportTiming(), "when you press Send");
    EXPECT_TRUE(about->canOpenReport());
    about->openReport();
    EXPECT_EQ(opened, 1);

    about->showGeneral();
    EXPECT_EQ(model().pendingSettingsPane(), "general");
}

TEST_F(AboutPane, WithoutHooksThereIsNoReportLinkAndNoTour) {
    auto about = pane();
    EXPECT_FALSE(about->canOpenReport());
    EXPECT_EQ(about->reportTiming(), "off");
    about->openReport();
    about->replayWelcomeTour();
    int replays = 0;
    model().onReplayOnboarding = [&] { ++replays; };
    about->replayWelcomeTour();
    EXPECT_EQ(replays, 1);
}

}  // namespace
}  // namespace zorvel
