#pragma once

#include <cstdint>
#include <functional>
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
#include "MenuBarEngine/EngineActivity.hpp"
#include "MenuBarEngine/EngineServices.hpp"
#include "MenuBarEngine/HidingBlockedPublication.hpp"
#include "MenuBarEngine/HostEngine.hpp"
#include "MenuBarEngine/IdentityChurn.hpp"
#include "MenuBarEngine/InputIdle.hpp"
#include "MenuBarEngine/InstalledApplications.hpp"
#include "MenuBarEngine/ItemDiscovery.hpp"
#include "MenuBarEngine/LaneSighting.hpp"
#include "MenuBarEngine/MenuBarEngine.hpp"
#include "MenuBarEngine/MoveCoordinator.hpp"
#include "MenuBarEngine/NotchSpans.hpp"
#include "MenuBarEngine/ReconcileRecords.hpp"
#include "MenuBarEngine/ScanSequence.hpp"
#include "MenuBarEngine/SynthesizedInput.hpp"
#include "MenuBarEngine/Unexpected.hpp"
#include "MenuBarEngineClassic/DriftVerdict.hpp"
#include "MenuBarEngineClassic/Guards.hpp"
#include "MenuBarEngineClassic/SeparatorController.hpp"
#include "Platform/Subscription.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/MainThread.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/SpawnFor.hpp"
#include "Runtime/TaskScope.hpp"
#include "Runtime/TaskSlot.hpp"

namespace zorvel::classic {

// The engine for OS versions before 27. It discovers other applications' status items through
// Accessibility, keeps the three lanes behind two separator items of its own, hides and reveals them (with
// recovery when a tuck would hide its icon), clicks and captures items, and makes the drawn bar match the
// stored layout by synthesized drags. Everything runs on the main loop (its public members assert it); the
// tasks it starts hold it weakly, are owned by it and end when it goes.
//
// The member functions live in one file per concern: ClassicEngine.cpp (state, start-up, loops),
// ClassicEngineRefresh.cpp, ClassicEngineHousekeeping.cpp (adoption, retirement, churn),
// ClassicEngineHiding.cpp, ClassicEngineActivation.cpp, ClassicEngineLayoutEdits.cpp,
// ClassicEngineSnapshot.cpp and ClassicEngineReconcile.cpp.
class ClassicEngine final : public HostEngine,
                            public EngineActivity,
                            public std::enable_shared_from_this<ClassicEngine> {
public:
    using Frames = std::map<MenuBarItemID, platform::Rect>;
    enum class LaunchTuck { pending, running, done };

    // Puts the three status items into the bar and starts the launch tuck.
    static std::shared_ptr<ClassicEngine> make(EngineServices services, SectionLayout layout);

    // MenuBarEngine
    EngineCapabilities capabilities() const override { return capabilities_; }
    rt::Stream<ItemList> itemsStream() const override { return itemsStream_; }
    double autoRehideSeconds() const override { return autoRehideSeconds_; }
    void setAutoRehideSeconds(double seconds) override {
        RT_ASSERT_MAIN_THREAD(loop_);
        autoRehideSeconds_ = seconds;
    }
    bool reorderEnabled() const override { return reorderEnabled_; }
    void setReorderEnabled(bool enabled) override {
        RT_ASSERT_MAIN_THREAD(loop_);
        reorderEnabled_ = enabled;
    }
    LayoutChangedCallback onLayoutChanged() const override { return onLayoutChanged_; }
    void setOnLayoutChanged(LayoutChangedCallback callback) override {
        RT_ASSERT_MAIN_THREAD(loop_);
        onLayoutChanged_ = std::move(callback);
    }
    bool isRevealed() const override { return isRevealed_; }
    bool isRearranging() const override { return reconcileInFlight_; }
    bool tuckingSuspended() const override { return tuckingSuspended_; }
    void setTuckingSuspended(bool suspended) override;
    std::optional<HidingBlockedReason> hidingBlocked() const override;
    HidingBlockedChangedCallback onHidingBlockedChanged() const override { return onHidingBlockedChanged_; }
    void setOnHidingBlockedChanged(HidingBlockedChangedCallback callback) override {
        RT_ASSERT_MAIN_THREAD(loop_);
        onHidingBlockedChanged_ = std::move(callback);
    }
    rt::Task<void> retryHiding() override;
    std::optional<platform::Rect> iconFrame() const override { return separatorController_->iconFrame(); }
    bool iconVisible() const override { return !separatorController_->iconHidden(); }
    void setIconVisible(bool visible) override;
    bool captureEnabled() const override { return captureEnabled_; }
    void setCaptureEnabled(bool enabled) override;
    rt::Task<void> toggleRevealed(bool includingAlwaysHidden) override;
    rt::Task<void> start() override;
    rt::Task<void> apply(SectionLayout layout) override;
    using MenuBarEngine::reconcileMenuBar;
    rt::Task<void> reconcileMenuBar(std::string trigger) override;
    using MenuBarEngine::setHiddenRevealed;
    rt::Task<void> setHiddenRevealed(bool revealed, bool includingAlwaysHidden, bool holdOpen) override;
    rt::Task<void> activate(MenuBarItemID id, ClickKind click) override;
    rt::Task<void> move(MenuBarItemID id, SectionPlacement placement) override;
    rt::Task<void> refresh() override;

    // HostEngine
    std::shared_ptr<platform::StatusItem> statusIcon() const override { return separatorController_->icon(); }
    TuckRefusedCallback onTuckRefused() const override { return onTuckRefused_; }
    void setOnTuckRefused(TuckRefusedCallback callback) override {
        RT_ASSERT_MAIN_THREAD(loop_);
        onTuckRefused_ = std::move(callback);
    }
    void forceShowEverything() override;

    // Read by tests, the drag-test harness and the reconcile run.
    const std::shared_ptr<SeparatorController>& separatorController() const { return separatorController_; }
    const SectionLayout& storedLayout() const { return storedLayout_; }
    const ItemList& lastItems() const { return lastItems_; }
    const Frames& lastFrames() const { return lastFrames_; }
    const std::set<MenuBarItemID>& unmovable() const { return unmovable_; }
    const std::set<MenuBarItemID>& needsSlowGesture() const { return needsSlowGesture_; }
    bool hidingRefused() const { return hidingRefused_; }
    bool reconcileInFlight() const { return reconcileInFlight_; }
    // A run is dragging, or waiting for the person to leave the input alone before it does.
    bool reconcileBusy() const { return reconcileInFlight_ || waitingForQuiet_; }
    LaunchTuck launchTuck() const { return launchTuck_; }

    // EngineActivity
    bool launchTuckDone() const override { return launchTuck_ == LaunchTuck::done; }
    bool runInFlight() const override { return reconcileBusy(); }

private:
    explicit ClassicEngine(EngineServices services, SectionLayout layout);


    // Start-up, loops and observers (ClassicEngine.cpp).
    rt::Task<void> tuckAsSoonAsTheBarIsLaidOut();
    void installObservers();
    void scheduleRefresh();
    void displayParametersChanged();
    void applicationsChurned();
    void publishHidingBlockedIfChanged();
    rt::Task<void> watchdogTurn();
    rt::Task<void> reseatIconIfNeeded();
    rt::Date now() const { return rt::Date::fromWallTime(loop_.wallNow()); }
    double secondsSince(rt::Date date) const { return now().sinceReference - date.sinceReference; }
    // Spawns fn(*this) at the loop's next turn (or after `delay`), if the engine still lives then; what the
    // work lets out is written to the system log with `where` instead of ending it silently.
    template <typename F>
    rt::TaskHandle<void> spawnGuarded(F fn, std::source_location where = std::source_location::current()) {
        return rt::spawnFor(loop_, weak_from_this(), guardedBy(std::move(fn), where), where);
    }
    template <typename F>
    rt::TaskHandle<void> spawnGuarded(rt::Duration delay, F fn,
                                      std::source_location where = std::source_location::current()) {
        return rt::spawnFor(loop_, delay, weak_from_this(), guardedBy(std::move(fn), where), where);
    }
    // A loop of the engine's: every `interval`, fn(*this), what it lets out logged, until the engine goes.
    template <typename F>
    rt::TaskHandle<void> spawnEveryGuarded(rt::Duration interval, F fn,
                                           std::source_location where = std::source_location::current()) {
        return rt::spawnEvery(loop_, interval, weak_from_this(), guardedBy(std::move(fn), where), where);
    }
    template <typename F>
    static auto guardedBy(F fn, std::source_location where) {
        return [fn = std::move(fn), where](ClassicEngine& self) {
            return guarded(std::invoke(fn, self), self.systemLog(), where);
        };
    }
    platform::SystemLog* systemLog() const { return services_.systemLog.get(); }

    // Refresh (ClassicEngineRefresh.cpp).
    struct DividePositions {
        std::optional<double> hiddenX;
        std::optional<double> alwaysX;
        bool ordered = false;
    };
    DividePositions dividePositions() const;
    static Section laneOf(const platform::Rect& frame, const DividePositions& divides);
    void forgetUninstalledApplications(const std::set<std::string>& liveBundles);
    bool isCalm() const;
    void followUpVerdict(const DriftVerdict& verdict, bool calm);

    // Adoption, retirement and identity churn (ClassicEngineHousekeeping.cpp).
    std::vector<MenuBarItemID> retireRefusedItems(const ItemList& items, const DividePositions& divides);
    std::vector<std::pair<MenuBarItemID, Section>> adoptItems(const ItemList& items);
    void retire(const MenuBarItemID& id, Section lane);
    // Takes the identity out of every lane, leaving the layout for the caller to normalise, and drops its
    // refused-drag record.
    void forgetPlacement(const MenuBarItemID& id);

    // Hiding (ClassicEngineHiding.cpp).
    rt::Task<void> setHiddenRevealed(bool revealed, bool includingAlwaysHidden, std::string reason,
                                     bool holdOpen);
    void startTuckRecovery();
    // One turn of the recovery started by a refused tuck: the wait before the next, or nothing once hiding
    // works again.
    rt::Task<std::optional<rt::Duration>> tuckRecoveryTurn(int attempt, bool revealing);
    // One look at the icon and, when it stands safely rightmost, one more tuck; says whether that held.
    rt::Task<void> tuckRecoveryAttempt(int attempt, bool* recovered);
    rt::Task<void> reapplyRevealState(std::string reason, bool forceReflow);
    void showEverythingForRecovery();
    void noteRefusedTuck();

    // Snapshot (ClassicEngineSnapshot.cpp).
    void writeDiagnostics(const std::string& file, const std::string& kind);

    // Reconcile run and its drag phase (ClassicEngineReconcile.cpp).
    // How the check for a person's key press after a drag came out.
    enum class InputCheck { quiet, waitedForIdle, gaveUp };
    // What one run holds: while it waits for quiet input, only the busy mark (requests queue, lists are still
    // published); from holdPublication until released or the run ends, the in-flight flag; and the cursor it
    // borrows. However the run ends (done, given up, cancelled, thrown through), the end gives the cursor back
    // with the button and the Command key up, and clears what the run still holds.
    class RunScope {
    public:
        enum class Start { waitingForQuiet, holdingPublication };
        RunScope(ClassicEngine& engine, Start start);
        ~RunScope();
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;
        void holdPublication();
        void releaseFlag();

    private:
        ClassicEngine& engine_;
        bool holdsWait_ = false;
        bool holdsFlag_ = false;
    };
    void revealForDragging();
    std::optional<BarGeometry> currentBarGeometry() const;
    std::set<MenuBarItemID> stubbornSet() const;
    std::vector<platform::Rect> screenFrames() const;
    ReconcileRecords::Boundaries boundaries() const;
    rt::Task<IdleWait> waitForInputIdle();
    struct DragPhaseOutcome {
        bool settled = true;
        bool progressed = false;  // fewer items out of place than when the passes began
    };
    rt::Task<DragPhaseOutcome> runDragPhase(std::string trigger, rt::Date started, std::int64_t modeledSortMicros);
    rt::Task<void> runBatch(std::shared_ptr<DragPhase> phase);
    // Returns whether the bar has settled.
    bool writeRunRecords(const DragPhase& phase, const std::string& trigger, rt::Date started,
                         std::int64_t modeledSortMicros);

    // After a drag: whether the person pressed a key while the cursor was borrowed (ClassicEngineCursor.cpp).
    rt::Task<InputCheck> checkInputAfterDrag();

    // The developer's drag-test harness (ClassicEngineDragTest.cpp).
    rt::Task<void> runDragExperimentIfRequested();
    rt::Task<void> runTestCommand(std::string command, bool batch);
    rt::Task<void> runDragTest(rt::json::Value request);
    rt::json::Value reflowSnapshot() const;

    EngineServices services_;
    rt::MainLoop& loop_;
    Diagnostics diagnostics_;

    // What the engine publishes, and the collaborators it drives.
    EngineCapabilities capabilities_;
    rt::Stream<ItemList> itemsStream_;  // copies share its state
    std::shared_ptr<SeparatorController> separatorController_;
    std::shared_ptr<ItemDiscovery> discovery_;
    std::shared_ptr<CaptureService> captures_;
    bool captureEnabled_ = false;
    // The icons that published items carry.
    ApplicationIconCache appIcons_;

    // What the app model sets, and the callbacks it installs.
    double autoRehideSeconds_ = 10.0;
    bool reorderEnabled_ = false;
    bool batchExecutionEnabled_ = false;
    bool tuckingSuspended_ = false;
    LayoutChangedCallback onLayoutChanged_;
    TuckRefusedCallback onTuckRefused_;
    HidingBlockedChangedCallback onHidingBlockedChanged_;
    std::vector<platform::Subscription> observers_;

    // Hiding: the reveal state, when the bar last changed under it, tuck recovery, and what was last
    // published about a block.
    LaunchTuck launchTuck_ = LaunchTuck::pending;
    bool isRevealed_ = false;
    bool revealHeldOpen_ = false;
    bool lastIncludingAlwaysHidden_ = false;
    rt::Date lastRevealChange_;  // the engine's creation at first
    std::optional<rt::Date> nothingHiddenSince_;
    rt::Date lastRetuck_ = rt::Date::distantPast();
    rt::Date lastDisplayChange_ = rt::Date::distantPast();
    rt::Date watchdogStandDownUntil_ = rt::Date::distantPast();
    int watchdogMisses_ = 0;
    bool hidingRefused_ = false;
    std::int64_t selfHealAttempts_ = 0;
    HidingBlockedPublication hidingBlockedPublication_;

    // The stored layout and the last scan.
    SectionLayout storedLayout_;
    bool flushedNormalizedLayout_ = false;
    InstalledApplications installed_;
    Frames lastFrames_;
    ItemList lastItems_;
    rt::Date lastScanAt_ = rt::Date::distantPast();
    ScanSequence scans_;

    // Reconcile runs, drift, and what runs learnt about items and identities.
    bool reconcileInFlight_ = false;
    bool waitingForQuiet_ = false;  // a run waits for idle input; requests queue, lists are still published
    std::optional<std::string> queuedTrigger_;
    std::map<MenuBarItemID, std::int64_t> stubbornOrder_;
    std::set<MenuBarItemID> needsSlowGesture_;
    std::map<MenuBarItemID, LaneSighting> seenUnassigned_;
    std::map<MenuBarItemID, rt::Date> laneFailed_;
    std::map<MenuBarItemID, std::int64_t> laneFailedRuns_;
    std::set<MenuBarItemID> unmovable_;
    rt::Date lastDriftReconcile_ = rt::Date::distantPast();
    std::map<std::string, std::int64_t> fruitlessDrift_;
    std::set<MenuBarItemID> previousDrift_;
    rt::Date lastAppChurn_ = rt::Date::distantPast();
    IdentityChurn::Seen identitiesSeen_;

    // The borrowed cursor and synthesized input: drags, clicks and nudges, one sequence at a time.
    std::shared_ptr<SynthesizedInput> input_;

    // Read once: the arguments and environment do not change while the process runs.
    const bool dragTestHarness_;

    // The engine's tasks, last so that they are cancelled first when it goes.
    rt::TaskSlot pollTask_;
    rt::TaskSlot watchdogTask_;
    rt::TaskSlot refreshDebounce_;
    rt::TaskSlot retuckAfterDisplayChange_;
    rt::TaskSlot rehideTask_;
    rt::TaskSlot tuckRecovery_;
    // Follow-ups nobody awaits: the launch tuck, drift runs, self-healing, the icon's re-seat check.
    rt::TaskScope followUps_;
};

}  // namespace zorvel::classic
