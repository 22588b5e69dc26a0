#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MenuBarEngine/ApplicationIconCache.hpp"
#include "MenuBarEngine/BarGeometry.hpp"
#include "MenuBarEngine/CaptureService.hpp"
#include "MenuBarEngine/Diagnostics.hpp"
#include "MenuBarEngine/DragPhase.hpp"
#include "MenuBarEngine/DragTestRequest.hpp"
#include "MenuBarEngine/EngineActivity.hpp"
#include "MenuBarEngine/EngineServices.hpp"
#include "MenuBarEngine/HidingBlockedPublication.hpp"
#include "MenuBarEngine/HostEngine.hpp"
#include "MenuBarEngine/IdentityChurn.hpp"
#include "MenuBarEngine/InputIdle.hpp"
#include "MenuBarEngine/InstalledApplications.hpp"
#include "MenuBarEngine/ItemDiscovery.hpp"
#include "MenuBarEngine/LaneSighting.hpp"
#include "MenuBarEngine/Retirement.hpp"
#include "MenuBarEngine/ScanSequence.hpp"
#include "MenuBarEngine/SynthesizedInput.hpp"
#include "MenuBarEngineGoldenGate/BarSnapshot.hpp"
#include "MenuBarEngineGoldenGate/DragRunScope.hpp"
#include "MenuBarEngineGoldenGate/DriftCheck.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateSeparators.hpp"
#include "MenuBarEngineGoldenGate/TuckPlanner.hpp"
#include "Platform/Subscription.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/TaskScope.hpp"
#include "Runtime/TaskSlot.hpp"

namespace zorvel::goldengate {

// The engine from OS 27 on. It reads the bars the system's menu-bar agent draws, one per display, discovers
// other applications' items through Accessibility, and hides a lane by giving a chain of its own spacer items
// planned lengths that push the items left of it past the point where the drawn bar stops drawing items. It
// keeps its icon on screen, retries refused tucks, clicks and captures items, and writes its diagnostics.
// Everything runs on the main loop; tasks it starts hold it weakly.
//
// The member functions live in one file per concern: GoldenGateEngine.cpp (state and the protocol surface),
// GoldenGateEngineLoops.cpp (start, timers, observers), GoldenGateEngineRefresh.cpp,
// GoldenGateEngineHousekeeping.cpp (adoption, retirement, identity churn), GoldenGateEngineHiding.cpp (hide
// and reveal modes), GoldenGateEngineDisplayBars.cpp (the planner's view of each display and the chain edges
// drawn there), GoldenGateEngineMenuExtent.cpp, GoldenGateEngineRecovery.cpp (tuck recovery, re-applying the
// hiding state), GoldenGateEngineLaunch.cpp (the launch tuck, the icon's visibility),
// GoldenGateEngineActivation.cpp, GoldenGateEngineLayoutEdits.cpp (apply and move) and
// GoldenGateEngineSnapshot.cpp (diagnostics.json).
class GoldenGateEngine final : public HostEngine,
                               public EngineActivity,
                               public std::enable_shared_from_this<GoldenGateEngine> {
public:
    using Frames = std::map<MenuBarItemID, platform::Rect>;
    using Mode = GoldenGateSeparators::Mode;
    enum class LaunchTuck { pending, running, done };
    // Chain right edges as drawn on one display, local to it.
    struct ChainEdges {
        std::optional<double> hidden;
        std::optional<double> always;
    };
    struct Plans {
        ChainPlan hidden;
        ChainPlan always;
    };

    // Puts the icon and the five spacers into the bar and, unless it runs under a test host, starts the
    // launch tuck.
    static std::shared_ptr<GoldenGateEngine> make(EngineServices services, SectionLayout layout);

    // A test host's markers in the environment switch off the launch tuck, spacer seating and reorder runs.
    static bool runningUnderTests(const platform::ProcessInfo& processInfo);
    // "minX,minY,widthxheight" of a display's frame, whole numbers: what the per-display allowances and
    // measured edges are keyed by.
    static std::string displayKey(const platform::Rect& frame);

    // MenuBarEngine
    EngineCapabilities capabilities() const override { return capabilities_; }
    rt::Stream<ItemList> itemsStream() const override { return itemsStream_; }
    double autoRehideSeconds() const override { return autoRehideSeconds_; }
    void setAutoRehideSeconds(double seconds) override { autoRehideSeconds_ = seconds; }
    bool reorderEnabled() const override { return reorderEnabled_; }
    void setReorderEnabled(bool enabled) override { reorderEnabled_ = enabled; }
    LayoutChangedCallback onLayoutChanged() const override { return onLayoutChanged_; }
    void setOnLayoutChanged(LayoutChangedCallback callback) override { onLayoutChanged_ = std::move(callback); }
    bool isRevealed() const override { return isRevealed_; }
    // From a run's wait for quiet input to the end of the last run queued behind it: a queued run waits for a
    // seating run to end and for a reorder run's closing refresh.
    bool isRearranging() const override {
        return reconcileInFlight_ || reorderRunActive_ || queuedTrigger_ || input_->cursorBorrowed();
    }
    bool tuckingSuspended() const override { return tuckingSuspended_; }
    void setTuckingSuspended(bool suspended) override;
    std::optional<HidingBlockedReason> hidingBlocked() const override;
    HidingBlockedChangedCallback onHidingBlockedChanged() const override { return onHidingBlockedChanged_; }
    void setOnHidingBlockedChanged(HidingBlockedChangedCallback callback) override {
        onHidingBlockedChanged_ = std::move(callback);
    }
    rt::Task<void> retryHiding() override;
    std::optional<platform::Rect> iconFrame() const override;
    bool iconVisible() const override { return !separators_.iconHidden(); }
    void setIconVisible(bool visible) override;
    bool captureEnabled() const override { return captureEnabled_; }
    void setCaptureEnabled(bool enabled) override;
    rt::Task<void> toggleRevealed(bool includingAlwaysHidden) override;
    rt::Task<void> start() override;
    rt::Task<void> apply(SectionLayout layout) override;
    // Both forms run runReconcile, allowed to work tucked.
    rt::Task<void> reconcileMenuBar(std::string trigger) override;
    rt::Task<void> reconcileMenuBar(std::string trigger, std::optional<std::set<MenuBarItemID>> only) override;
    using MenuBarEngine::setHiddenRevealed;
    rt::Task<void> setHiddenRevealed(bool revealed, bool includingAlwaysHidden, bool holdOpen) override;
    rt::Task<void> activate(MenuBarItemID id, ClickKind click) override;
    rt::Task<void> move(MenuBarItemID id, SectionPlacement placement) override;
    rt::Task<void> refresh() override;

    // HostEngine
    std::shared_ptr<platform::StatusItem> statusIcon() const override { return separators_.icon(); }
    TuckRefusedCallback onTuckRefused() const override { return onTuckRefused_; }
    void setOnTuckRefused(TuckRefusedCallback callback) override { onTuckRefused_ = std::move(callback); }
    void forceShowEverything() override;

    // EngineActivity
    bool launchTuckDone() const override { return launchTuck_ == LaunchTuck::done; }
    bool runInFlight() const override { return reconcileInFlight_; }

    // The hiding state machine's one entry; the protocol, the timers and healing all come through it.
    rt::Task<void> setHiddenRevealed(bool revealed, bool includingAlwaysHidden, std::string reason, bool holdOpen);
    // Puts the spacers into a mode with fresh plans and has the drawn bars checked 0.45 s later; `attempt`
    // counts re-applications of one tuck by that check, and a fresh request (0) forgets the per-display
    // allowances earlier checks learned.
    void applyMode(Mode mode, const std::string& reason, int attempt);

    // Both plans for the displays as they are now; absent while a fill spacer has no rest frame.
    std::optional<Plans> currentPlans() const;
    // One bar per attached display for a chain whose right edge is at `chainRightEdge` (screen x).
    std::vector<DisplayBar> displayBars(double chainRightEdge, bool always) const;
    // The drawn bar windows on a display, narrowed to those that draw the icon where it would sit there.
    std::vector<BarWindow> currentBars(const BarSnapshot& snapshot, const platform::Rect& displayFrame) const;
    // Records, per display, the right edges of both chains as the bars draw them.
    void learnChainEdges(const std::optional<BarSnapshot>& snapshot);
    // Those edges as one bar window of a display draws them.
    ChainEdges drawnChainEdges(const BarWindow& window, const platform::Rect& displayFrame) const;
    // Where the icon stands on a display's bar (global x), from its window on its own display.
    std::optional<double> iconXOn(const platform::Rect& displayFrame) const;

    // Drift from the stored layout that every bar of a display agrees on, united over the displays; absent
    // when no display agrees or a chain is split.
    std::optional<VerifiedDrift> verifiedDrift(const std::optional<BarSnapshot>& snapshot, const ItemList& items) const;
    // Books confirmed drift: a drift run that left its application drifted counts once, and the third is the
    // last; drift seen while revealed is remembered for the tucked passes that cannot see it.
    void note(const VerifiedDrift& drift);
    // Whether some display that shows no overflow chevron lacks two or more of the Shown apps the displays
    // draw between them; one set of apps and one flag per display.
    static bool displayLostItems(const std::vector<std::set<std::string>>& drawn, const std::vector<bool>& overflowing);
    // Restarts the menu-bar agent once one display has lacked Shown apps another draws for 20 s, at most once
    // per 900 s, and tucks again 5 s later.
    void healLostBarItems(const std::optional<BarSnapshot>& snapshot);

    // Puts the spacers and the icon back in their seats by Command-drags on the drawn bar, then tucks (or, when
    // it began during a reveal held open, reveals again). A request while another run is in flight is dropped.
    rt::Task<void> seatSpacers(std::string trigger, bool force);
    // The spacer status item of that name ("hiddenWide", ...); none for any other.
    std::shared_ptr<platform::StatusItem> spacerItem(std::string_view name) const;
    // The widest display's drawn bar, our spacers told apart by their live widths and other cells paired with
    // the scanned items of their owner; absent, with the reason in cellGeometryNilReason, when it cannot be.
    rt::Task<std::optional<BarGeometry>> readCellGeometry();
    const std::string& cellGeometryNilReason() const { return cellGeometryNilReason_; }
    // The drawn-bar geometry of a seating run, else one built from our items' windows and the last scan.
    std::optional<BarGeometry> barGeometryAsRead() const;
    // The bar's middle in global y, from the icon's window (the hidden fill's without one).
    std::optional<double> barY() const;

    // One reorder run: drags on the widest display's drawn bar until it matches the stored layout, then tucks.
    // Only `only`'s items move (none: the whole bar; a "drift:" trigger: the drift run's targets). A request
    // while a reorder or seating run is in flight is queued and follows it; requests queued meanwhile collapse
    // into one run. `allowTucked` is accepted, but every run reveals first.
    rt::Task<void> runReconcile(std::string trigger, std::optional<std::set<MenuBarItemID>> only, bool allowTucked);
    // Items the reorder planner leaves alone: order drags that never held in more than two runs, and the
    // retired ones.
    std::set<MenuBarItemID> stubbornSet() const;
    // The published items and our own items' left edges, compact enough to compare before and after a drag.
    rt::json::Value reflowSnapshot() const;

    // Read by tests and by the engine's later steps.
    const GoldenGateSeparators& separatorController() const { return separators_; }
    const SectionLayout& storedLayout() const { return storedLayout_; }
    const ItemList& lastItems() const { return lastItems_; }
    const Frames& lastFrames() const { return lastFrames_; }
    const std::set<MenuBarItemID>& unmovable() const { return unmovable_; }
    const std::map<MenuBarItemID, Section>& lanesWithoutRoom() const { return lanesWithoutRoom_; }
    std::optional<Section> laneWithoutRoomOf(const MenuBarItemID& id) const;
    const std::optional<MenuExtent>& menuExtent() const { return menuExtent_; }
    bool trustMenuExtent() const { return trustMenuExtent_; }
    const std::optional<ChainPlan>& lastHiddenPlan() const { return lastHiddenPlan_; }
    const std::optional<ChainPlan>& lastAlwaysPlan() const { return lastAlwaysPlan_; }
    const std::string& lastVerdict() const { return lastVerdict_; }
    const std::map<std::string, ChainEdges>& measuredEdges() const { return measuredEdges_; }
    LaunchTuck launchTuck() const { return launchTuck_; }
    bool hidingRefused() const { return hidingRefused_; }
    bool reconcileInFlight() const { return reconcileInFlight_; }
    bool tuckRecoveryRunning() const { return tuckRecovery_.isActive(); }
    const std::map<std::string, double>& cutLineAllowance() const { return cutLineAllowance_; }
    const std::map<std::string, double>& rightEdgeAllowance() const { return rightEdgeAllowance_; }
    bool chainSplitSeen() const { return chainSplitSeen_; }
    const std::optional<rt::Date>& nothingHiddenSince() const { return nothingHiddenSince_; }
    bool spacersDraggable() const { return spacersDraggable_; }
    int seatingRetries() const { return seatingRetries_; }
    bool seatWhenTrusted() const { return seatWhenTrusted_; }
    const std::optional<VerifiedDrift>& lastVerifiedDrift() const { return lastVerifiedDrift_; }
    const std::set<std::string>& driftTried() const { return driftTried_; }
    const std::map<std::string, int>& driftAttempts() const { return driftAttempts_; }
    const std::set<std::string>& revealDrift() const { return revealDrift_; }
    int fruitlessRetucks() const { return fruitlessRetucks_; }
    const std::optional<std::string>& queuedTrigger() const { return queuedTrigger_; }
    const std::optional<std::set<MenuBarItemID>>& queuedOnly() const { return queuedOnly_; }
    bool tuckedRun() const { return tuckedRun_; }
    bool shownLaneRun() const { return shownLaneRun_; }
    // The harness's "bench-sort" sets it for its runs; the reconcile benchmark for its batched rows.
    void setBatchExecutionEnabled(bool enabled) { batchExecutionEnabled_ = enabled; }
    bool orderDirty() const { return orderDirty_; }
    std::int64_t orderEpoch() const { return orderEpoch_; }
    const std::set<MenuBarItemID>& needsSlowGesture() const { return needsSlowGesture_; }
    const std::map<MenuBarItemID, std::int64_t>& stubbornOrder() const { return stubbornOrder_; }
    const Retirement::Since& laneFailed() const { return laneFailed_; }
    const Retirement::Runs& laneFailedRuns() const { return laneFailedRuns_; }
    const std::set<MenuBarItemID>& driftRunTargets() const { return driftRunTargets_; }

private:
    GoldenGateEngine(EngineServices services, SectionLayout layout);

    rt::Date now() const { return rt::Date::fromWallTime(loop_.wallNow()); }
    double secondsSince(rt::Date date) const { return now().sinceReference - date.sinceReference; }
    std::vector<platform::Rect> screenFrames() const;
    // Where a drag may grab and drop on a display's bar: right of the menus (when measured there) and of
    // `leftLimit`, a little inside the display's edges.
    std::pair<double, double> statusArea(const platform::Rect& display, double leftLimit) const;
    // The app's own bundle identifier, which owns its cells on the drawn bars.
    std::string ownBundleIdentifier() const;

    // Start, timers and observers (GoldenGateEngineLoops.cpp).
    void installObservers();
    void applicationsChurned();
    void scheduleRefresh();
    void displayParametersChanged();
    rt::Task<std::optional<bool>> iconDrawn();
    // Misses of the icon in a row, and the ticks that were not stood down.
    struct WatchdogCount {
        int misses = 0;
        int ticks = 0;
    };
    rt::Task<void> watchdogTick();
    rt::Task<std::optional<BarSnapshot>> readBars() const;

    // Refresh (GoldenGateEngineRefresh.cpp).
    struct Boundaries {
        std::optional<double> hidden;
        std::optional<double> always;
        bool ordered = false;
    };
    // Where the hidden and always-hidden lanes end on the bar now.
    Boundaries laneBoundaries() const;
    // What a pass finds of the current tuck and the drift it confirms.
    struct Verdict {
        enum Kind { clean, drifted, nothingHidden } kind = clean;
        std::set<MenuBarItemID> ids;  // the drifted items
    };
    Verdict judgeBar(const std::optional<BarSnapshot>& snapshot, const ItemList& items);
    void actOn(const Verdict& verdict, bool calm);
    void retuckWhileNothingIsHidden();
    static Section laneOf(const platform::Rect& frame, const Boundaries& boundaries);
    void forgetUninstalledApplications(const std::set<std::string>& presentBundles);
    bool isCalm() const;

    // Adoption, retirement and identity churn (GoldenGateEngineHousekeeping.cpp).
    bool keepHouse(ItemList& items, const Boundaries& boundaries);
    std::vector<IdentityChurn> identityChurn() const;

    // Hiding (GoldenGateEngineHiding.cpp).
    void publishHidingBlockedIfChanged();
    // The mode that reveals the hidden lane, or both lanes.
    Mode revealMode(bool includingAlwaysHidden) const;
    // At the end of a run: when a reveal asked for during it still stands, it is shown again (its re-hide armed
    // afresh) and true; else false, for the run to end its own way.
    rt::Task<bool> keepRevealAskedDuringRun();

    // Tuck verification and chain repair (GoldenGateEngineTuckCheck.cpp).
    struct Assessment {
        bool bad = false;
        int leaks = 0;
        int surprises = 0;
        int unread = 0;                         // displays of the plan whose bar matched none read
        std::vector<rt::json::Value> displays;  // one record per display compared with the plan
    };
    void scheduleVerification(Mode mode, std::string reason, int attempt);
    // Look 1 of the tuck, and when it finds the tuck bad, look 2: the wait before it, or nothing once judged.
    rt::Task<std::optional<rt::Duration>> verificationTurn(Mode mode, std::string reason, int attempt, int look);
    // Compares the drawn bars with the plan of the chain the mode lengthens, display by display.
    Assessment assess(const std::optional<BarSnapshot>& snapshot, Mode mode);
    void judge(const std::optional<BarSnapshot>& snapshot, Mode mode, const std::string& reason, int attempt);
    void logTuckCheck(Mode mode, const std::string& reason, int attempt, const ChainPlan& plan,
                      const Assessment& assessment);
    rt::Task<void> retuckAfterLeak();
    // Re-seats a split chain: at most two repairs between display changes, 120 s apart.
    void repairChain(const std::string& reason);

    // Drift (GoldenGateEngineDrift.cpp).
    std::optional<VerifiedDrift> agreedDrift(const BarSnapshot& snapshot, const platform::Rect& display, Mode mode,
                                             const DriftCheck::Lanes& lanes) const;
    // Applications launching or quitting, a display change and a move give drifted applications a fresh start.
    void forgetDrift();
    // Whether three drift runs left the application drifted, so that drift runs leave it alone.
    bool driftGivenUp(const std::string& bundle) const;

    // Spacer seating (GoldenGateEngineSeating.cpp, GoldenGateEngineCellGeometry.cpp).
    struct SeatingOutcome {
        rt::json::Value moves = rt::json::Value::array();
        bool readBar = false;        // the last cycle read the drawn bar
        bool judgedFromBar = false;  // ... and found the spacers there
        bool seatedOnBar = false;    // ... seated, with the icon right of them
        bool displaysChanged = false;  // stopped: the bar it planned on is gone
    };
    rt::Task<SeatingOutcome> seatingCycles(rt::Date started);
    std::optional<BarGeometry> cellGeometryOf(const BarWindow& bar, const platform::Rect& display) const;
    // A shown-lane run's hidden chain on `display`'s bar: its windows' frames, as far from the display's right
    // edge as from their own screen's; none unless all our spacers stand left of every cell the bar draws.
    std::optional<platform::Rect> hiddenChainLeftOfDrawnCells(const BarWindow& bar,
                                                              const platform::Rect& display) const;
    // Cancels the pending tuck check and rests every spacer, at its draggable length during a seating run.
    void revealAllForDragging();
    // Until every spacer the run drags is drawn at (or, with false, below) its draggable width, for at most
    // 1.5 s.
    rt::Task<void> waitForSpacerWidths(bool draggable);
    rt::Task<void> waitForSpacerFramesToSettle();
    // The spacers a run gives their draggable lengths: the hidden chain alone in a tucked run, else all five.
    std::vector<GoldenGateSeparators::Item> draggedSpacers() const;
    // The hidden lane drawn with its chain grabbable while the always-hidden lane stays tucked behind its own;
    // false when the chains do not stand whole and in order for it.
    bool revealHiddenLaneForDragging();
    // Around a run that drags spacers: revealed with the spacers at their draggable length (in a tucked run
    // only the hidden lane, see revealHiddenLaneForDragging), and afterwards the cursor given back and the
    // spacers at rest, their widths and frames settled.
    rt::Task<void> revealSpacersForDragging();
    rt::Task<void> restSpacersAfterDragging();
    void scheduleSeatingRetry(const std::string& after);
    rt::Task<void> retrySeating(int attempt);
    // After a refused tuck, at most twice until a tuck is accepted: seats once the displays are quiet.
    void selfHealAfterRefusal();
    // Once the displays have been quiet long enough, seats the spacers if hiding is still refused; else the
    // wait before looking again.
    rt::Task<std::optional<rt::Duration>> selfHealTurn();
    rt::Task<void> reseatShownIcon();

    // Reorder runs (GoldenGateEngineReconcile.cpp).
    DragRunScope::Flags runFlags() {
        return {reconcileInFlight_, spacersDraggable_, tuckedRun_, shownLaneRun_, liveCellGeometry_};
    }
    // Puts drift that two calm passes agreed on right, in a run of its own.
    void startDriftRun(const std::set<MenuBarItemID>& drifted);
    void queueRun(std::string trigger, std::optional<std::set<MenuBarItemID>> only);
    rt::Task<void> runQueuedWhenFree();
    struct PassOutcome {
        std::optional<std::string> aborted;
        std::optional<BarGeometry> lastSeen;
        bool barUnread = false;  // ended because the drawn bar could not be read, before any read
        std::optional<std::size_t> outOfPlaceAtStart;  // on the first look, before any drag
        // Items whose drop into their laid-out hidden lane fell left of what the bar draws, on the menus.
        std::map<MenuBarItemID, Section> droppedOnMenus;
    };
    struct StepsOutcome {
        std::optional<std::string> aborted;
        bool settled = false;
        bool progressed = false;  // fewer items out of place on the last look than on the first
    };
    // The run's drags after its idle wait: tucked when nothing needs the always-hidden lane; revealed whole
    // otherwise, and, when the whole bar cannot be read, tucked for the rest with that lane's work named as
    // skipped. Settled when the last look leaves nothing to drag and nothing was left out.
    rt::Task<StepsOutcome> reorderSteps(DragPhase& phase, std::optional<std::set<MenuBarItemID>> only,
                                        bool allowTucked, rt::Date started);
    // After a run over `scope` (none: the whole bar): the items it left out for want of room say which lane the
    // bar could not draw, the others of the scope no longer do; published on the items from now on.
    void noteLanesWithoutRoom(const std::optional<std::set<MenuBarItemID>>& scope,
                              const std::map<MenuBarItemID, Section>& leftOut);
    // The laid-out items (of `only`) that the drawn bar `seen` does not draw but that stand, by their windows, in
    // another lane than the layout's or out of its order there: a run cannot reach them.
    std::vector<MenuBarItemID> undrawnOutOfPlace(const BarGeometry& seen,
                                                 const std::optional<std::set<MenuBarItemID>>& only) const;
    // A run that leaves the bar unsettled names what it left, on the last look `seen`: each item of `only` left
    // outside its lane behind the notch, where it can be neither grabbed nor dropped, goes into `leftOut` as one
    // the bar has no room for; each other drag the planner still has is named as given up.
    void nameWhatTheRunLeft(const BarGeometry& seen, DragPhase& phase,
                            const std::optional<std::set<MenuBarItemID>>& only,
                            std::map<MenuBarItemID, Section>& leftOut) const;
    // The batch when batchExecutionEnabled, then the passes.
    rt::Task<PassOutcome> reorderDrags(DragPhase& phase, const std::optional<std::set<MenuBarItemID>>& only,
                                       rt::Date started);
    rt::Task<PassOutcome> reorderPasses(DragPhase& phase, const std::optional<std::set<MenuBarItemID>>& only,
                                        rt::Date started);
    // Before the passes, with batchExecutionEnabled: up to 40 drags planned from one look at the drawn bar and
    // made back to back. The abort reason when input never went quiet after a key press.
    rt::Task<std::optional<std::string>> reorderBatch(DragPhase& phase,
                                                      const std::optional<std::set<MenuBarItemID>>& only);
    // The laid-out items (of `only`, when given) whose drags need a hidden lane drawn: those that have to enter
    // or leave it, and all of its items when they stand out of the layout's order. With none, a run can work
    // with that lane tucked.
    std::set<MenuBarItemID> laneWork(Section lane, const std::optional<std::set<MenuBarItemID>>& only) const;
    // The laid-out items (of `only`, when given) that the bar draws in the shown lane but belong in a hidden one.
    std::set<MenuBarItemID> leavingShownLane(const BarGeometry& lanes,
                                             const std::optional<std::set<MenuBarItemID>>& only) const;
    // The next drag: our icon and spacers to their seats first, then items into their lanes (out of the shown
    // lane first), then into order.
    std::optional<DragPlan> nextReorderDrag(const BarGeometry& geometry, DragPhase& phase,
                                            const std::optional<std::set<MenuBarItemID>>& only) const;
    // Items into their lanes, then into order, on the chains-as-separators geometry.
    std::optional<DragPlan> planItemDrag(const BarGeometry& lanes, AttemptTable& attempts,
                                         std::vector<DragPlan>& behindNotch,
                                         const std::optional<std::set<MenuBarItemID>>& only) const;
    // 1.5 s without the person's input, for at most 30 s: what every drag run waits for before it drags.
    rt::Task<IdleWait> waitForQuietInput();
    // After a drag: a key a person pressed meanwhile gives the cursor back and waits for quiet again.
    enum class InputCheck { quiet, waitedForIdle, gaveUp };
    rt::Task<InputCheck> checkInputAfterDrag(std::optional<rt::MonoTime> ownKeyDown);
    void writeRunRecords(const DragPhase& phase, const std::string& trigger, rt::Date started, bool settled,
                         std::int64_t modeledSortMicros, const std::optional<std::string>& aborted);

    // The developer's drag and sort harness (GoldenGateEngineDragTest.cpp): one request file a pass.
    rt::Task<void> runDragExperimentIfRequested();
    rt::Task<void> runTestCommand(std::string command, bool batch);
    rt::Task<void> runDragTest(DragTestRequest request);

    // Menu extent (GoldenGateEngineMenuExtent.cpp); a start or a recovery waits this long for the menus.
    static constexpr rt::Duration menusReadWithin = rt::seconds(0.4);
    rt::Task<void> refreshMenuExtent(bool replan, rt::Duration within);

    // Recovery (GoldenGateEngineRecovery.cpp).
    void showEverythingForRecovery();
    void startTuckRecovery();
    // One turn of the recovery started by a refused tuck: the wait before the next, or nothing once hiding
    // works again.
    rt::Task<std::optional<rt::Duration>> tuckRecoveryTurn(std::int64_t attempt, bool revealing);
    rt::Task<std::optional<rt::Duration>> standAsideForRun();
    rt::Task<void> reapplyRevealState(std::string reason, bool forceReflow);

    // The launch tuck (GoldenGateEngineLaunch.cpp).
    rt::Task<void> tuckAsSoonAsTheBarIsLaidOut();

    // Activation (GoldenGateEngineActivation.cpp).
    rt::Task<bool> isDrawn(platform::Rect frame);
    rt::Task<void> click(MenuBarItemID id, platform::Rect frame, bool wasTucked, bool menuBarCameBack, ClickKind kind);
    // While a run holds the bar: shows the item's lanes (they stay shown after the run) and waits until the run
    // and those queued behind it are over; true when it revealed.
    rt::Task<bool> waitForRunsBeforeClicking(MenuBarItemID id);

    // Snapshot (GoldenGateEngineSnapshot.cpp).
    void writeDiagnostics(const std::string& file, const std::string& kind);
    // The last confirmed drift as the snapshot lists it; empty without one.
    rt::json::Value verifiedDriftRecord() const;

    EngineServices services_;
    rt::MainLoop& loop_;
    Diagnostics diagnostics_;

    // Identity, collaborators and publication.
    EngineCapabilities capabilities_;
    rt::Stream<ItemList> itemsStream_;
    GoldenGateSeparators separators_;
    std::shared_ptr<ItemDiscovery> discovery_;
    std::shared_ptr<CaptureService> captures_;
    ApplicationIconCache appIcons_;
    std::shared_ptr<SynthesizedInput> input_;
    bool captureEnabled_ = false;
    double autoRehideSeconds_ = 10.0;
    bool reorderEnabled_ = false;
    LayoutChangedCallback onLayoutChanged_;
    TuckRefusedCallback onTuckRefused_;
    HidingBlockedChangedCallback onHidingBlockedChanged_;
    HidingBlockedPublication hidingBlockedPublication_;

    // The wanted layout and the last scan.
    SectionLayout storedLayout_;
    bool flushedNormalizedLayout_ = false;
    InstalledApplications installed_;
    ScanSequence scans_;
    Frames lastFrames_;
    ItemList lastItems_;
    rt::Date lastScanAt_ = rt::Date::distantPast();

    // The frontmost application's menus and what the planner learned per display.
    std::optional<MenuExtent> menuExtent_;
    bool trustMenuExtent_ = true;
    std::map<std::string, double> cutLineAllowance_;
    std::map<std::string, double> rightEdgeAllowance_;
    std::map<std::string, ChainEdges> measuredEdges_;

    // Hiding state.
    bool isRevealed_ = false;
    bool revealHeldOpen_ = false;
    bool lastIncludingAlwaysHidden_ = false;
    bool tuckingSuspended_ = false;
    bool hidingRefused_ = false;
    std::optional<ChainPlan> lastHiddenPlan_;
    std::optional<ChainPlan> lastAlwaysPlan_;
    std::string lastVerdict_ = "unchecked";
    // Since when a tucked bar has hidden nothing: what the tuck checks find.
    std::optional<rt::Date> nothingHiddenSince_;
    rt::TaskSlot verifyTask_;
    int unreadTuckChecks_ = 0;
    int leakRetries_ = 0;
    bool chainSplitSeen_ = false;
    int chainRepairs_ = 0;
    rt::Date lastChainRepair_ = rt::Date::distantPast();
    int selfHealAttempts_ = 0;
    // What was asked of the hidden lanes while a run was in flight, last request first: a reveal (true) or a
    // tuck; a run that drags our spacers applies it when it ends.
    std::optional<bool> askedDuringRun_;

    // Spacer seating.
    bool spacersDraggable_ = false;
    bool seatWhenTrusted_ = false;
    // Set by reorder runs that work without revealing.
    bool tuckedRun_ = false;
    // Set by reorder runs on a bar with no room for the hidden chain: they sort the shown lane alone, on
    // what the bar draws right of the chain.
    bool shownLaneRun_ = false;
    std::optional<BarGeometry> liveCellGeometry_;
    std::string cellGeometryNilReason_ = "bar unreadable";
    int seatingRetries_ = 0;
    rt::TaskSlot seatingRetryTask_;

    // Drift and self-healing, by bundle identifier.
    std::optional<VerifiedDrift> lastVerifiedDrift_;
    std::set<std::string> driftTried_;
    std::map<std::string, int> driftAttempts_;
    std::set<std::string> revealDrift_;
    int fruitlessRetucks_ = 0;
    std::optional<rt::Date> lostItemsSince_;
    rt::Date lastAgentRestart_ = rt::Date::distantPast();
    rt::Date lastRevealChange_;
    rt::Date lastRetuck_ = rt::Date::distantPast();
    rt::TaskSlot rehideTask_;
    rt::TaskSlot tuckRecovery_;
    LaunchTuck launchTuck_ = LaunchTuck::pending;
    rt::Date watchdogStandDownUntil_ = rt::Date::distantPast();
    WatchdogCount watchdogCount_;

    // Timers, observers and the changes they watch.
    rt::TaskSlot pollTask_;
    rt::TaskSlot watchdogTask_;
    rt::TaskSlot refreshDebounce_;
    rt::TaskSlot retuckAfterDisplayChange_;
    rt::TaskSlot launchTask_;
    // One-shot reactions: the reveal when tucking is suspended, menu reads after an activation.
    rt::TaskScope followUps_;
    std::vector<platform::Subscription> observers_;
    rt::Date lastAppChurn_ = rt::Date::distantPast();
    rt::Date lastDisplayChange_ = rt::Date::distantPast();

    // Identity bookkeeping, adoption and retirement.
    IdentityChurn::Seen identitiesSeen_;
    std::map<MenuBarItemID, LaneSighting> seenUnassigned_;
    Retirement::Since laneFailed_;
    Retirement::Runs laneFailedRuns_;
    std::set<MenuBarItemID> unmovable_;
    std::map<MenuBarItemID, Section> lanesWithoutRoom_;
    bool reconcileInFlight_ = false;

    // Reorder runs and what their drags taught.
    bool reorderRunActive_ = false;
    // Kept for the harness's "bench-sort"; this engine's runs drag one pass at a time either way.
    bool batchExecutionEnabled_ = false;
    const bool dragTestHarness_;
    std::optional<std::string> queuedTrigger_;
    std::optional<std::set<MenuBarItemID>> queuedOnly_;
    rt::TaskSlot queuedRunTask_;
    bool orderDirty_ = false;
    std::int64_t orderEpoch_ = 0;
    std::map<MenuBarItemID, std::int64_t> stubbornOrder_;
    std::set<MenuBarItemID> needsSlowGesture_;
    rt::Date lastDriftReconcile_ = rt::Date::distantPast();
    std::set<MenuBarItemID> driftRunTargets_;
    std::set<MenuBarItemID> previousDrift_;
};

}  // namespace zorvel::goldengate
