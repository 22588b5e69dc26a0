#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class AppModelLayout : public testsupport::ModelFixture {
protected:
    void startWith(std::vector<MenuBarItem> items) {
        engine->publish(std::move(items));
        start();
        clearCalls();
    }
    std::vector<std::string> reconciles() const { return engine->callsStartingWith("reconcile"); }
    MenuBarItemID id(const std::string& bundleID) { return barItem(bundleID, Section::shown).id; }
};

TEST_F(AppModelLayout, MovesInARowReconcileOnceAfterTheLastRestrictedToThem) {
    startWith({barItem("com.a", Section::shown), barItem("com.b", Section::shown)});
    model().move(id("com.a"), Section::hidden);
    loop.advance(rt::seconds(0.3));
    model().move(id("com.b"), Section::hidden);
    loop.advance(rt::seconds(0.64));
    EXPECT_TRUE(reconciles().empty());
    loop.advance(rt::seconds(0.02));
    EXPECT_EQ(reconciles(), std::vector<std::string>{"reconcile user-move [ com.a com.b ]"});
    EXPECT_TRUE(model().movedSinceReconcile().empty());

    // The engine's report became the model's layout and, 0.4 s later, "layout.json".
    EXPECT_EQ(model().layoutOrder().ids(Section::hidden).size(), 2u);
    loop.advance(rt::seconds(0.4));
    EXPECT_EQ(SectionLayout::fromJson(rt::json::Reader(rt::json::parse(readDataFile("layout.json")))),
              model().layoutOrder());
}

TEST_F(AppModelLayout, MovesThatNeedNoDragScheduleNoReconcile) {
    startWith({barItem("com.a", Section::hidden), barItem("com.b", Section::hidden),
               barItem("com.dormant", Section::shown, 0, true)});
    model().move(id("com.b"), Section::hidden, id("com.a"));  // reordering inside the lane it shows in
    model().move(id("com.dormant"), Section::hidden);
    loop.advance(rt::seconds(2));
    EXPECT_EQ(engine->calls, (std::vector<std::string>{"move com.b", "move com.dormant"}));
    EXPECT_EQ(model().layoutOrder().ids(Section::hidden),
              (std::vector<MenuBarItemID>{id("com.b"), id("com.dormant")}));
}

TEST_F(AppModelLayout, AnAnchorMissingFromTheLaneOrTheItemItselfPutsItLast) {
    startWith({});
    engine->stored.sections[Section::hidden] = {id("com.x"), id("com.y")};
    engine->onLayoutChanged()(engine->stored);
    model().move(id("com.y"), Section::hidden, id("com.y"));
    model().move(id("com.z"), Section::hidden, id("com.nowhere"));
    model().move(id("com.w"), Section::hidden, id("com.x"));
    loop.runUntilIdle();
    EXPECT_EQ(model().layoutOrder().ids(Section::hidden),
              (std::vector<MenuBarItemID>{id("com.w"), id("com.x"), id("com.y"), id("com.z")}));
}

TEST_F(AppModelLayout, SettingsWindowHoldsReconcilesAndClosingReconcilesTheWholeBar) {
    startWith({barItem("com.a", Section::shown)});
    model().setSettingsOpen(true);
    EXPECT_FALSE(engine->reorderEnabled());
    model().move(id("com.a"), Section::hidden);
    loop.advance(rt::seconds(5));
    EXPECT_TRUE(reconciles().empty());

    model().setSettingsOpen(false);
    EXPECT_TRUE(engine->reorderEnabled());
    EXPECT_TRUE(model().movedSinceReconcile().empty());
    loop.advance(rt::seconds(0.64));
    EXPECT_TRUE(reconciles().empty());
    loop.advance(rt::seconds(0.02));
    EXPECT_EQ(reconciles(), std::vector<std::string>{"reconcile settings-closed"});
}

TEST_F(AppModelLayout, ClosingSettingsWithLiveLayoutOffKeepsTheMovedItems) {
    startWith({barItem("com.a", Section::shown)});
    model().setLiveLayout(false);
    model().setSettingsOpen(true);
    model().move(id("com.a"), Section::hidden);
    model().setSettingsOpen(false);
    loop.advance(rt::seconds(5));
    EXPECT_TRUE(reconciles().empty());
    EXPECT_EQ(model().movedSinceReconcile().size(), 1u);
    EXPECT_FALSE(engine->reorderEnabled());
}

TEST_F(AppModelLayout, WritingTheSameSettingsOpenValueDoesNothing) {
    startWith({});
    testsupport::SignalCounter changed(model(), &AppModel::settingsOpenChanged);
    model().setSettingsOpen(false);
    loop.advance(rt::seconds(2));
    EXPECT_EQ(changed.count, 0);
    EXPECT_TRUE(engine->calls.empty());
}

TEST_F(AppModelLayout, LaneItemsFollowTheWantedOrderThenTheirPlaceOnTheBar) {
    startWith({});
    engine->stored.sections[Section::hidden] = {id("com.b"), id("com.a")};
    engine->onLayoutChanged()(engine->stored);
    engine->publish({barItem("com.d", Section::hidden, 300), barItem("com.a", Section::hidden, 100),
                     barItem("com.c", Section::hidden, 200), barItem("com.b", Section::hidden, 400),
                     barItem("com.s", Section::shown, 50)});
    loop.runUntilIdle();
    std::vector<std::string> order;
    for (const auto& item : model().items(Section::hidden)) order.push_back(item.id.bundleID);
    EXPECT_EQ(order, (std::vector<std::string>{"com.b", "com.a", "com.c", "com.d"}));
}

TEST_F(AppModelLayout, SortingWithLiveLayoutOffSwitchesReorderingOnOnlyForTheRun) {
    startWith({});
    model().setLiveLayout(false);
    clearCalls();
    EXPECT_TRUE(model().sortMyBar());
    loop.runUntilIdle();
    EXPECT_EQ(engine->calls, (std::vector<std::string>{"reorder on", "reconcile sort-my-bar", "reorder off"}));
}

TEST_F(AppModelLayout, RestoringPutsTheLastBackupBackAndKeepsTheReplacedLayout) {
    startWith({barItem("com.a", Section::shown)});
    EXPECT_EQ(loop.run(model().restoreLastLayoutBackup()), AppModel::LayoutRestore::noBackup);
    EXPECT_TRUE(engine->applied.size() == 1u);  // only the start's

    model().move(id("com.a"), Section::hidden);  // backs up the empty layout first
    loop.advance(rt::seconds(1));
    const SectionLayout moved = model().layoutOrder();
    EXPECT_EQ(loop.run(model().restoreLastLayoutBackup()), AppModel::LayoutRestore::restored);
    EXPECT_EQ(model().layoutOrder(), SectionLayout{});
    EXPECT_EQ(events("layout-restored").size(), 1u);
    Backups backups(ZorvelPaths::at(dataFolder()), clockOf(loop));
    EXPECT_EQ(backups.latest<SectionLayout>("layout"), moved);
}

TEST_F(AppModelLayout, ARefusedRestoreSpendsNoBackupAndSaysTheEngineRefused) {
    startWith({barItem("com.a", Section::shown)});
    model().move(id("com.a"), Section::hidden);
    loop.advance(rt::seconds(1));
    Backups backups(ZorvelPaths::at(dataFolder()), clockOf(loop));
    const auto before = backups.files("layout");
    const SectionLayout current = model().layoutOrder();

    engine->failApply = true;
    EXPECT_EQ(loop.run(model().restoreLastLayoutBackup()), AppModel::LayoutRestore::refusedByEngine);
    EXPECT_EQ(backups.files("layout"), before);
    EXPECT_EQ(backups.latest<SectionLayout>("layout"), SectionLayout{});
    EXPECT_EQ(model().layoutOrder(), current);
    EXPECT_EQ(events("layout-restore-failed").size(), 1u);
}

}  // namespace
}  // namespace zorvel
