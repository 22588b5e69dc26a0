#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLabel>
#include <QQuickItem>
#include <QQuickView>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "SimDesktop/SidePanel.hpp"
#include "Support/QtApp.hpp"
#include "Support/QuickItems.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"
#include "ZorvelUI/Settings/SettingsPresenter.hpp"

namespace {

using Strings = std::vector<std::string>;

// The default Mac started on OS 27: the crowded notched laptop, launched and tucked.
struct DefaultMacOnOs27 {
    DefaultMacOnOs27() {
        EXPECT_FALSE(app.launch());
        loop.advance(rt::seconds(3));
        EXPECT_TRUE(app.launchTuckDone());
    }
    sim::World& world() { return app.world(); }
    sim::ItemVisibility drawn(const std::string& bundle) {
        const auto pid = world().applications().pidOf(bundle);
        for (const auto& cell : world().menuBarAgent().bar(1)->cells)
            if (pid && cell.owner == *pid) return cell.visibility;
        return sim::ItemVisibility::noWidth;
    }
    zorvel::MenuBarItemID idOf(const std::string& bundle) const {
        for (auto section : zorvel::allSections)
            for (const auto& item : app.model()->items(section))
                if (item.id.bundleID == bundle) return item.id;
        ADD_FAILURE() << bundle << " is not among the model's items";
        return {};
    }
    // The laptop's row left to right: applications by bundle identifier, our chains as "|" (always hidden) and
    // "||" (hidden), the icon as "@"; the system's items left out.
    Strings row() {
        Strings out;
        const auto self = world().applications().thisProcess();
        for (const auto& slot : world().menuBar().rowOn(*world().displays().display(1))) {
            if (slot.system) continue;
            if (slot.owner != self) {
                out.push_back(world().applications().byPid(slot.owner)->blueprint.bundleIdentifier.value_or(""));
                continue;
            }
            const auto name = world().menuBar().item(slot.id)->autosaveName;
            if (name == "zorvel-icon-v2") out.push_back("@");
            if (name == "zorvel-always-hidden-fill-v1") out.push_back("|");
            if (name == "zorvel-hidden-fill-v1") out.push_back("||");
        }
        return out;
    }
    // Sort My Bar from the status menu's row, run to its end; whether the always-hidden lane showed meanwhile.
    bool sortMyBar() {
        app.model()->sortMyBar();
        bool alwaysHiddenShown = false;
        for (int step = 0; step < 600 && (step < 10 || app.reconcileBusy()); ++step) {
            loop.advance(rt::seconds(0.05));
            alwaysHiddenShown = alwaysHiddenShown || drawn("com.getdropbox.dropbox") != sim::ItemVisibility::cut;
        }
        EXPECT_FALSE(app.reconcileBusy());
        return alwaysHiddenShown;
    }
    void expectCursorGivenBack() {
        EXPECT_FALSE(app.engine()->isRearranging());
        EXPECT_FALSE(world().input().commandKeyDown());
        EXPECT_TRUE(world().input().associated());
        EXPECT_FALSE(world().input().cursorHidden());
    }
    rt::json::Value lastRun() const {
        return rt::json::parse(rt::files::read(home.path() / "Library/Application Support/Zorvel/last-reconcile.json")
                                   .value_or("null"));
    }

    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app{loop,
                               {home.path(), {}, {}, std::nullopt, platform::OperatingSystemVersion{27, 0, 0}},
                               std::make_shared<simdesktop::DesignTokens>()};
    simdesktop::DesktopWindow window{app};
};

// The chains come back where this Mac's person had the separators, so the first tuck already hides the lanes
// they mean, without a seating drag.
TEST(DesktopOnOs27, TheDefaultMacTucksItsLanesFromTheFirstLaunch) {
    DefaultMacOnOs27 mac;
    const char* alwaysHidden[] = {"com.getdropbox.dropbox", "com.google.drivefs"};
    const char* hidden[] = {"com.backblaze.bzbmenu", "com.knollsoft.Rectangle"};
    for (const char* bundle : alwaysHidden) EXPECT_EQ(mac.drawn(bundle), sim::ItemVisibility::cut) << bundle;
    for (const char* bundle : hidden) EXPECT_EQ(mac.drawn(bundle), sim::ItemVisibility::cut) << bundle;
    EXPECT_EQ(mac.drawn("com.agilebits.onepassword7"), sim::ItemVisibility::visible);
    EXPECT_TRUE(mac.app.engine()->iconFrame());

    mac.loop.run(mac.app.engine()->setHiddenRevealed(true, false, false));
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(mac.drawn("com.backblaze.bzbmenu"), sim::ItemVisibility::visible);
    for (const char* bundle : alwaysHidden) EXPECT_EQ(mac.drawn(bundle), sim::ItemVisibility::cut) << bundle;
    EXPECT_FALSE(std::filesystem::exists(mac.home.path() / "Library/Application Support/Zorvel/reconcile-log.jsonl"))
        << "nothing to seat";
}

// Revealed whole at draggable widths this bar does not fit right of the menus: the left end folds behind the
// chevron. A sort that needs nothing of the always-hidden lane leaves it tucked and has room for its drags.
TEST(DesktopOnOs27, SortMyBarSortsTheCrowdedNotchedLaptop) {
    DefaultMacOnOs27 mac;
    mac.app.model()->setLiveLayout(false);
    const std::string onePassword = "com.agilebits.onepassword7", docker = "com.docker.docker",
                      itsycal = "com.mowglii.ItsycalApp", fantastical = "com.flexibits.fantastical2.mac";
    mac.app.model()->move(mac.idOf(onePassword), zorvel::Section::hidden);
    mac.app.model()->move(mac.idOf(docker), zorvel::Section::shown);
    // Fantastical comes after Itsycal, which the bar draws right of it.
    mac.app.model()->move(mac.idOf(itsycal), zorvel::Section::shown);
    mac.app.model()->move(mac.idOf(fantastical), zorvel::Section::shown);
    mac.loop.advance(rt::seconds(5));
    ASSERT_EQ(mac.lastRun(), nullptr) << "nothing drags before Sort My Bar";

    EXPECT_FALSE(mac.sortMyBar()) << "the always-hidden lane stays tucked";

    const auto run = mac.lastRun();
    EXPECT_EQ(run["trigger"], "sort-my-bar");
    EXPECT_EQ(run["settled"], true) << run.dump();
    EXPECT_FALSE(run.contains("aborted")) << run.dump();
    // Every laid-out item stands in its lane, in the layout's order.
    const auto row = mac.row();
    const auto& layout = mac.app.model()->layoutOrder();
    ASSERT_EQ(layout.ids(zorvel::Section::shown).size(), 3u);
    auto at = [&](const std::string& what) { return std::ranges::find(row, what) - row.begin(); };
    auto lanes = std::map<zorvel::Section, std::pair<std::string, std::string>>{
        {zorvel::Section::alwaysHidden, {"", "|"}}, {zorvel::Section::hidden, {"|", "||"}},
        {zorvel::Section::shown, {"||", "@"}}};
    for (const auto& [lane, ends] : lanes) {
        auto last = ends.first.empty() ? -1 : at(ends.first);
        for (const auto& id : layout.ids(lane)) {
            EXPECT_LT(last, at(id.bundleID)) << id.bundleID;
            last = at(id.bundleID);
        }
        EXPECT_LT(last, at(ends.second)) << "the lane ends at " << ends.second;
    }
    EXPECT_EQ(mac.drawn(onePassword), sim::ItemVisibility::cut) << "tucked again";
    for (const auto& bundle : {docker, itsycal, fantastical})
        EXPECT_EQ(mac.drawn(bundle), sim::ItemVisibility::visible) << bundle;
    mac.expectCursorGivenBack();
}

// The camera housing hides the left end of the shown lane, and nothing there can be grabbed: the run says
// which item it could not reach and why, and leaves the bar tucked.
TEST(DesktopOnOs27, AnItemBehindTheNotchIsNamedInTheRunsRecord) {
    DefaultMacOnOs27 mac;
    mac.app.model()->setLiveLayout(false);
    ASSERT_EQ(mac.drawn("com.if.Amphetamine"), sim::ItemVisibility::inNotch);
    mac.app.model()->move(mac.idOf("com.if.Amphetamine"), zorvel::Section::hidden);
    mac.sortMyBar();

    const auto run = mac.lastRun();
    EXPECT_EQ(run["settled"], false);
    ASSERT_EQ(run["skipped"].size(), 1u) << run.dump();
    EXPECT_EQ(run["skipped"][0]["skipped"], "behind the notch");
    EXPECT_TRUE(run["skipped"][0]["what"].get<std::string>().starts_with("com.if.Amphetamine")) << run.dump();
    EXPECT_FALSE(mac.app.engine()->isRevealed());
    EXPECT_EQ(mac.drawn("com.knollsoft.Rectangle"), sim::ItemVisibility::cut) << "tucked";
    mac.expectCursorGivenBack();
}

// The Menu Bar Layout pane of the default Mac on OS 27, its chips by their item's bundle identifier, and what
// the pointer resting on one shows.
struct LayoutPaneOnOs27 : DefaultMacOnOs27 {
    LayoutPaneOnOs27() { app.model()->markGuideSeen("arrange"); }
    QQuickWindow& open() {
        auto* settings = dynamic_cast<zorvel::QmlSettingsWindow*>(&app.delegate().settingsWindow());
        EXPECT_TRUE(settings);
        settings->show();
        settings->root()->choose("arrange");
        loop.advance(rt::seconds(1));
        testsupport::processQtEvents();
        return *settings->window();
    }
    QQuickItem* chipOf(QQuickWindow& window, const std::string& bundle) {
        std::vector<QQuickItem*> found;
        testsupport::collect(window.contentItem(), [&](QQuickItem* item) {
            return item->property("stableKey").toString().startsWith(QString::fromStdString(bundle + "#")) &&
                   testsupport::shows(item);
        }, found);
        EXPECT_EQ(found.size(), 1u) << bundle;
        return found.empty() ? nullptr : found.front();
    }
    void restOn(QQuickWindow& window, QQuickItem* chip) {
        chip->findChild<QQuickItem*>("helpTag")->setProperty("delay", 0);
        testsupport::scrollTo(chip);
        testsupport::processQtEvents();
        QTest::mouseMove(&window, testsupport::centreOf(chip));
        testsupport::processQtEvents();
    }
    void leave(QQuickWindow& window) {
        QTest::mouseMove(&window, QPoint(2, 2));
        testsupport::processQtEvents();
    }
    // The person moves the item in the pane's model and closes the window; the run that follows has ended
    // when it opens again.
    QQuickWindow& moveAndReopen(QQuickWindow& window, const std::string& bundle, zorvel::Section lane) {
        app.model()->move(idOf(bundle), lane);
        window.close();
        loop.advance(rt::seconds(10));
        return open();
    }
};

// The person opens the Menu Bar Layout pane: the chip of the item the camera housing hides wears the orange
// dot and says why in its help tag, before and after a move the engine cannot make.
TEST(DesktopOnOs27, TheLayoutPaneShowsWhichItemStandsBehindTheNotch) {
    LayoutPaneOnOs27 pane;
    ASSERT_EQ(pane.drawn("com.if.Amphetamine"), sim::ItemVisibility::inNotch);
    auto* window = &pane.open();
    const QString why = "Amphetamine: behind the notch, so macOS isn't drawing it";

    auto* amphetamine = pane.chipOf(*window, "com.if.Amphetamine");
    ASSERT_TRUE(amphetamine);
    EXPECT_EQ(amphetamine->property("badge").toString(), "notch");
    EXPECT_EQ(pane.chipOf(*window, "com.agilebits.onepassword7")->property("badge").toString(), "")
        << "drawn beside the notch";
    pane.restOn(*window, amphetamine);
    EXPECT_EQ(testsupport::showingText(*window, why).size(), 1u);
    pane.leave(*window);
    EXPECT_TRUE(testsupport::showingText(*window, why).empty());

    window = &pane.moveAndReopen(*window, "com.if.Amphetamine", zorvel::Section::hidden);
    EXPECT_EQ(pane.drawn("com.if.Amphetamine"), sim::ItemVisibility::inNotch) << "the engine could not move it";
    amphetamine = pane.chipOf(*window, "com.if.Amphetamine");
    ASSERT_TRUE(amphetamine);
    EXPECT_EQ(amphetamine->property("badge").toString(), "notch");
    pane.restOn(*window, amphetamine);
    EXPECT_EQ(testsupport::showingText(*window, why).size(), 1u);
}

// Revealed whole at draggable widths, this bar folds its always-hidden lane: an item moved there stays shown,
// and its chip wears the pin of an item Zorvel cannot move, with a help tag that says why.
TEST(DesktopOnOs27, TheLayoutPaneSaysWhichItemTheBarHadNoRoomToMove) {
    LayoutPaneOnOs27 pane;
    const std::string onePassword = "com.agilebits.onepassword7";
    auto* window = &pane.open();
    window = &pane.moveAndReopen(*window, onePassword, zorvel::Section::alwaysHidden);
    const auto run = pane.lastRun();
    ASSERT_EQ(run["skipped"].size(), 1u) << run.dump();
    EXPECT_EQ(run["skipped"][0]["skipped"], "the bar has no room to draw the always-hidden lane");
    EXPECT_EQ(pane.drawn(onePassword), sim::ItemVisibility::visible) << "still shown";

    auto* chip = pane.chipOf(*window, onePassword);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->property("badge").toString(), "pin");
    const QString why =
        "1Password: the menu bar has no room to draw the always-hidden lane, so Zorvel can't move this one where "
        "you put it";
    pane.restOn(*window, chip);
    EXPECT_EQ(testsupport::showingText(*window, why).size(), 1u);
    pane.leave(*window);
    EXPECT_TRUE(testsupport::showingText(*window, why).empty());
}

// Revealed whole, this bar folds the always-hidden lane behind the chevron: a sort that needs that lane makes
// the drags that do not with it tucked, and names the rest.
TEST(DesktopOnOs27, SortMyBarDoesWhatNeedsNoAlwaysHiddenLaneAndNamesTheRest) {
    DefaultMacOnOs27 mac;
    mac.app.model()->setLiveLayout(false);
    const std::string dropbox = "com.getdropbox.dropbox", docker = "com.docker.docker";
    mac.app.model()->move(mac.idOf(dropbox), zorvel::Section::shown);
    mac.app.model()->move(mac.idOf(docker), zorvel::Section::shown);
    mac.sortMyBar();

    const auto run = mac.lastRun();
    EXPECT_EQ(run["settled"], false);
    EXPECT_FALSE(run.contains("aborted")) << run.dump();
    ASSERT_EQ(run["skipped"].size(), 1u) << run.dump();
    EXPECT_EQ(run["skipped"][0]["what"], dropbox);
    EXPECT_EQ(run["skipped"][0]["skipped"], "the bar has no room to draw the always-hidden lane");
    const auto row = mac.row();
    auto at = [&](const std::string& what) { return std::ranges::find(row, what) - row.begin(); };
    EXPECT_LT(at(dropbox), at("|")) << "left where it was";
    EXPECT_LT(at("||"), at(docker));
    EXPECT_LT(at(docker), at("@"));
    EXPECT_EQ(mac.drawn(docker), sim::ItemVisibility::visible);
    EXPECT_FALSE(mac.app.engine()->isRevealed());
    mac.expectCursorGivenBack();
}

// The side panel names the permission as the Mac does on OS 27, and the longer name still fits its column.
TEST(DesktopOnOs27, TheSidePanelNamesTheAccessibilityPermissionAsTheMacDoes) {
    DefaultMacOnOs27 mac;
    auto& panel = mac.window.sidePanel();
    mac.window.show();
    QCoreApplication::processEvents();
    QStringList texts;
    for (auto* label : panel.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("Device Control and Data Access"));
    EXPECT_FALSE(texts.join(" ").contains("trusted for Accessibility"));
    EXPECT_LE(panel.minimumSizeHint().width(), panel.parentWidget()->width());
}

}  // namespace
