#include "ZorvelUI/Settings/SettingsPresenter.hpp"

#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

rt::Task<void> importNothing(AppModel* model) {
    auto commit = model->commitImportedSetup(SettingsBundle(model->currentDate(), {}, {}, {}, {}));
    co_await std::move(commit);
}

class SettingsRoot : public testsupport::ModelFixture {
protected:
    SettingsPresenter& root() {
        if (!root_) {
            start();
            root_ = SettingsPresenter::make(model().shared_from_this(), loop);
            root_->onPaneShown = [this](const std::string& pane) { shownPanes.push_back(pane); };
        }
        return *root_;
    }
    void markAllSeenBut(std::initializer_list<std::string> unseen) {
        for (const auto& entry : SettingsPanes::all())
            if (std::ranges::find(unseen, std::string(entry.rawValue)) == unseen.end())
                model().markGuideSeen(std::string(entry.rawValue));
    }

    std::vector<std::string> shownPanes;

private:
    std::shared_ptr<SettingsPresenter> root_;
};

TEST_F(SettingsRoot, OpensAtGeneralAndTellsTheModelAndTheResumeWhichPaneShows) {
    root().shown();
    EXPECT_EQ(root().pane(), "general");
    EXPECT_EQ(model().currentSettingsPane(), "general");
    root().choose("spacing");
    EXPECT_EQ(root().paneNumber(), 7);
    EXPECT_EQ(root().blurb(), "Change icon spacing; all apps pick it up after your next login.");
    EXPECT_EQ(model().currentSettingsPane(), "spacing");
    EXPECT_EQ(shownPanes, (std::vector<std::string>{"general", "spacing"}));
}

TEST_F(SettingsRoot, APendingPaneIsTakenOnlyWhenItNamesAPane) {
    model().setPendingSettingsPane("profiles");
    root().shown();
    EXPECT_EQ(root().pane(), "profiles");
    EXPECT_EQ(model().pendingSettingsPane(), std::nullopt);

    model().setPendingSettingsPane("Profiles");
    model().setPendingSettingsPane("About");
    EXPECT_EQ(root().pane(), "profiles");
    EXPECT_EQ(model().pendingSettingsPane(), "About");
    model().setPendingSettingsPane("about");  // asked while the window shows
    EXPECT_EQ(root().pane(), "about");
    EXPECT_EQ(model().pendingSettingsPane(), std::nullopt);
}

TEST_F(SettingsRoot, OwnLinksSwitchInPlaceAndTheRestGoToTheSystem) {
    root().shown();
    EXPECT_TRUE(root().handleLink("zorvel://settings/spacing"));
    EXPECT_EQ(root().pane(), "spacing");
    EXPECT_FALSE(root().handleLink("zorvel://settings/layout"));
    EXPECT_FALSE(root().handleLink("https://zorvel.tamblewick.com/help"));
    EXPECT_EQ(root().pane(), "spacing");
}

TEST_F(SettingsRoot, AFirstVisitOpensTheGuideAfterItsDelayUntilItIsSeen) {
    markAllSeenBut({"profiles"});
    root().shown();
    root().choose("profiles");
    loop.advance(rt::milliseconds(349));
    EXPECT_EQ(root().guidePane(), "");
    loop.advance(rt::milliseconds(1));
    EXPECT_EQ(root().guidePane(), "profiles");
    auto guide = root().guide();
    EXPECT_EQ(guide["title"], "Profiles");
    EXPECT_EQ(guide["steps"].toList().size(), 2);

    root().guideDone();
    EXPECT_EQ(root().guidePane(), "");
    EXPECT_TRUE(model().hasSeenGuide("profiles"));
    root().choose("general");
    root().choose("profiles");
    loop.advance(rt::seconds(1));
    EXPECT_EQ(root().guidePane(), "");
    // The strip's button opens it any time.
    root().openGuide();
    EXPECT_EQ(root().guidePane(), "profiles");
}

// The welcome tour stands in front of Settings: a guide would open behind it, its card's edge showing.
TEST_F(SettingsRoot, AFirstVisitWhileTheWelcomeTourIsUpOpensItsGuideOnceTheTourHasGone) {
    markAllSeenBut({"general", "profiles"});
    model().setWelcomeShown(true);
    root().shown();
    loop.advance(rt::seconds(1));
    EXPECT_EQ(root().guidePane(), "");
    model().setWelcomeShown(false);
    loop.advance(SettingsPresenter::firstVisitDelay);
    EXPECT_EQ(root().guidePane(), "general");

    // The tour comes after the card: the card goes unseen and comes back after the tour.
    model().setWelcomeShown(true);
    EXPECT_EQ(root().guidePane(), "");
    model().setWelcomeShown(false);
    loop.advance(SettingsPresenter::firstVisitDelay);
    EXPECT_EQ(root().guidePane(), "general");

    root().guideDone();
    root().choose("profiles");
    model().setWelcomeShown(true);  // the tour comes back during the wait
    loop.advance(rt::seconds(1));
    EXPECT_EQ(root().guidePane(), "");
}

TEST_F(SettingsRoot, OnlyThePaneThatStartedTheWaitOpensItsGuide) {
    markAllSeenBut({"general", "about"});
    root().shown();  // General's wait starts
    loop.advance(rt::milliseconds(200));
    root().choose("spacing");  // seen: no wait of its own, and General's is over
    loop.advance(rt::seconds(1));
    EXPECT_EQ(root().guidePane(), "");

    root().choose("about");
    loop.advance(rt::milliseconds(200));
    model().markGuideSeen("about");  // seen meanwhile, in another window of this Mac's settings
    loop.advance(rt::seconds(1));
    EXPECT_EQ(root().guidePane(), "");

    root().choose("general");
    root().hidden();  // a closed window opens no card
    loop.advance(rt::seconds(1));
    EXPECT_EQ(root().guidePane(), "");
}

TEST_F(SettingsRoot, ACardForAnotherPaneClosesUnseenWhenThePaneChanges) {
    markAllSeenBut({});
    root().shown();
    root().openGuide();
    EXPECT_EQ(root().guidePane(), "general");
    EXPECT_TRUE(root().handleLink("zorvel://settings/about"));
    EXPECT_EQ(root().guidePane(), "");
    root().openGuide();
    model().setPendingSettingsPane("about");  // the same pane: the card stays
    EXPECT_EQ(root().guidePane(), "about");
    model().setPendingSettingsPane("general");
    EXPECT_EQ(root().guidePane(), "");
}

TEST_F(SettingsRoot, TheCardTellsThePersonsOwnClickAndShortcut) {
    markAllSeenBut({});
    root().shown();
    root().choose("arrange");
    model().setIconClickOpensMenu(false);
    root().openGuide();
    auto steps = root().guide()["steps"].toList();
    EXPECT_NE(steps[0].toMap()["text"].toString().indexOf("when you click Zorvel's icon"), -1);
}

TEST_F(SettingsRoot, TheVersionLineReadsTheBundleOrZero) {
    EXPECT_EQ(root().versionLine(), "v0 \u00B7 build 0");
    bundle->info = {{"CFBundleShortVersionString", "1.4"}, {"CFBundleVersion", "87"}};
    EXPECT_EQ(root().versionLine(), "v1.4 \u00B7 build 87");
}

TEST_F(SettingsRoot, TheWindowTakesNoInputWhileAnImportRuns) {
    root().shown();
    testsupport::SignalCounter changed(model(), &AppModel::isImportingChanged);
    engine->applyDelay = rt::seconds(1);
    auto import = rt::spawn(loop, importNothing(&model()));
    loop.advance(rt::milliseconds(10));
    EXPECT_FALSE(root().enabled());
    loop.advance(rt::seconds(2));
    EXPECT_TRUE(root().enabled());
    EXPECT_EQ(changed.count, 2);
}

}  // namespace
}  // namespace zorvel
