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
#include "MenuBarEngine/CursorBorrow.hpp"
#include "MenuBarEngine/HostEngine.hpp"
#include "MenuBarEngine/MenuBarEngine.hpp"
#include "MenuBarEngine/CaptureService.hpp"
#include "MenuBarEngine/EngineServices.hpp"
#include "MenuBarEngine/Diagnostics.hpp"
#include "MenuBarEngineClassic/BarGeometry.hpp"
#include "MenuBarEngineClassic/DragPhase.hpp"
#include "MenuBarEngineClassic/DriftVerdict.hpp"
#include "MenuBarEngineClassic/Guards.hpp"
#include "MenuBarEngine/MoveCoordinator.hpp"
#include "MenuBarEngineClassic/ReconcileRecords.hpp"
#include "MenuBarEngine/ItemDiscovery.hpp"
#include "MenuBarEngine/LaneSighting.hpp"
#include "MenuBarEngineClassic/SeparatorController.hpp"
#include "Platform/Subscription.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/Semaphore.hpp"
#include "Runtime/Spawn.hpp"

namespace zorvel::classic {

// The engine for OS versions before 27. It discovers other applications' status items through
// Accessibility, keeps the three lanes behind two separator items of its own, hides and reveals them (with
// recovery when a tuck would hide its icon), clicks and captures items, and makes the drawn bar match the
// stored layout by synthesized drags. Everything runs on the main loop; tasks it starts hold it weakly.
//
// The member functions live in one file per concern: ClassicEngine.cpp (state, start-up, loops),
// ClassicEngineRefresh.cpp, ClassicEngineHousekeeping.cpp (adoption, retirement, churn),
// ClassicEngineHiding.cpp, ClassicEngineActivation.cpp, ClassicEngineLayoutEdits.cpp,
// ClassicEngineSnapshot.cpp and ClassicEngineReconcile.cpp.
class ClassicEngine final : public HostEngine,
                            public std::enable_shared_from_this<ClassicEngine> {
public:
    using Frames = std::map<MenuBarItemID, platform::Rect>;
    enum class LaunchTuck { pending, running, done };
    struct CursorSession {
        std::optional<platform::Point> saved;
        rt::Date started;
        platform::DisplayId display = 0;
        CursorBorrow borrow;
    };

    // Puts the three status items into the bar and starts the launch tuck.
    static std::shared_ptr<ClassicEngine> make(EngineServices services, SectionLayout layout);

    // MenuBarEngine
    EngineCapabilities capabilities() const override { return capabilities_; }
    rt::Stream<ItemList> itemsStream() const override { return itemsStream_; }
    double autoRehideSeconds() const override { return autoRehideSeconds_; }
    void setAutoRehideSeconds(double seconds) override { autoRehideSeconds_ = seconds; }
    bool reorderEnabled() const override { return reorderEnabled_; }
    void setReorderEnabled(bool enabled) override { reorderEnabled_ = enabled; }
    LayoutChangedCallback onLayoutChanged() const override { return onLayoutChanged_; }
    void setOnLayoutChanged(LayoutChangedCallback callback) override {
        onLayoutChanged_ = std::move(callback);
    }
    bool isRevealed() const override { return isRevealed_; }
    bool tuckingSuspended() const override { return tuckingSuspended_; }
    void setTuckingSuspended(bool suspended) override;
    std::optional<HidingBlockedReason> hidingBlocked() const override;
    HidingBlockedChangedCallback onHidingBlockedChanged() const override { return onHidingBlockedChanged_; }
    void setOnHidingBlockedChanged(HidingBlockedChangedCallback callback) override {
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
    void setOnTuckRefused(TuckRefusedCallback callback) override { onTuckRefused_ = std::move(callback); }
    void forceShowEverything() override;

    // Read by tests, the drag-test harness and the reconcile run.
    const std::shared_ptr<SeparatorController>& separatorController() const { return separatorController_; }
    const SectionLayout& storedLayout() const { return storedLayout_; }
    const ItemList& lastItems() const { return lastItems_; }
    const Frames& lastFrames() const { return lastFrames_; }
    const std::set<MenuBarItemID>& unmovable() const { return unmovable_; }
    bool hidingRefused() const { return hidingRefused_; }
    bool reconcileInFlight() const { return reconcileInFlight_; }
    LaunchTuck launchTuck() const { return launchTuck_; }

private:
    explicit ClassicEngine(EngineServices services, SectionLayout layout);

    using OptionalTask = std::optional<rt::TaskHandle<void>>;
    // never published / published with this value (absent: no block)
    using PublishedBlock = std::optional<std::optional<HidingBlockedReason>>;

    // Start-up, loops and observers (ClassicEngine.cpp).
    rt::Task<void> tuckAsSoonAsTheBarIsLaidOut();
    void installObservers();
    void scheduleRefresh();
    void displayParametersChanged();
    void applicationsChurned();
    void publishHidingBlockedIfChanged();
    bool isInstalled(const std::string& bundleID);
    static rt::Task<void> pollLoop(std::weak_ptr<ClassicEngine> weak);
    static rt::Task<void> watchdogLoop(std::weak_ptr<ClassicEngine> weak);
    rt::Date now() const { return rt::Date::fromWallTime(loop_.wallNow()); }
    double secondsSince(rt::Date date) const { return now().sinceReference - date.sinceReference; }
    void spawnDetached(rt::Task<void> task) { rt::spawn(loop_, std::move(task)); }

    // Refresh (ClassicEngineRefresh.cpp).
    struct DividePositions {
        std::optional<double> hiddenX;
        std::optional<double> alwaysX;
        bool ordered = false;
    };
    DividePositions dividePositions() const;
    static Section laneOf(const platform::Rect& frame, const DividePositions& divides);
    std::vector<std::pair<double, double>> notchGaps() const;
    MenuBarItem itemFrom(const DiscoveredItem& scanned, const DividePositions& divides,
                         const std::vector<std::pair<double, double>>& gaps) const;
    void forgetCompetingManagersItems();
    void forgetUninstalledApplications(const std::set<std::string>& liveBundles);
    void appendDormantPlaceholders(ItemList& items) const;
    bool isCalm() const;
    void followUpVerdict(const DriftVerdict& verdict, bool calm);

    // Adoption, retirement and identity churn (ClassicEngineHousekeeping.cpp).
    std::vector<MenuBarItemID> retireRefusedItems(const ItemList& items, const DividePositions& divides);
    std::vector<std::pair<MenuBarItemID, Section>> adoptItems(const ItemList& items);
    void retire(const MenuBarItemID& id, Section lane);
    // Takes the identity out of every lane, leaving the layout for the caller to normalise, and drops its
    // refused-drag record.
    void forgetPlacement(const MenuBarItemID& id);
    rt::json::Value identityChurn() const;

    // Hiding (ClassicEngineHiding.cpp).
    rt::Task<void> setHiddenRevealed(bool revealed, bool includingAlwaysHidden, std::string reason,
                                     bool holdOpen);
    void startTuckRecovery();
    static rt::Task<void> tuckRecoveryLoop(std::weak_ptr<ClassicEngine> weak, std::int64_t generation);
    rt::Task<void> reapplyRevealState(std::string reason, bool forceReflow);
    void showEverythingForRecovery();
    void noteRefusedTuck();

    // Snapshot (ClassicEngineSnapshot.cpp).
    void writeDiagnostics(const std::string& file, const std::string& kind);

    // Reconcile run and its drag phase (ClassicEngineReconcile.cpp).
    // How the check for a person's key press after a drag came out.
    enum class InputCheck { quiet, waitedForIdle, gaveUp };
    void endRun();
    void revealForDragging();
    std::optional<BarGeometry> currentBarGeometry() const;
    std::set<MenuBarItemID> stubbornSet() const;
    std::vector<platform::Rect> screenFrames() const;
    ReconcileRecords::Boundaries boundaries() const;
    rt::Task<IdleWait> waitForInputIdle();
    rt::Task<void> runDragPhase(std::string trigger, rt::Date started, std::int64_t modeledSortMicros);
    rt::Task<void> runBatch(std::shared_ptr<DragPhase> phase);
    void writeRunRecords(const DragPhase& phase, const std::string& trigger, rt::Date started,
                         std::int64_t modeledSortMicros);

    // Synthesized drags and the borrowed cursor (ClassicEngineCursor.cpp).
    void beginCursorSessionIfNeeded();
    void endCursorSession();
    static rt::Task<void> cursorDeadlineTask(std::weak_ptr<ClassicEngine> weak);
    rt::Task<void> performDrag(platform::Point from, platform::Point to, MoveCoordinator::Gesture gesture);
    rt::Task<InputCheck> checkInputAfterDrag();
    // Runs synthesized input off the main thread, one sequence at a time, so that clicks and drags never
    // interleave their events.
    rt::Task<void> synthesizeInput(std::function<void()> work);

    // The developer's drag-test harness (ClassicEngineDragTest.cpp).
    static bool dragTestHarnessEnabled(const platform::ProcessInfo& processInfo);
    rt::Task<void> runDragExperimentIfRequested();
    rt::Task<void> runTestCommand(std::string command, bool batch);
    rt::Task<void> runDragTest(rt::json::Value request);
    rt::json::Value reflowSnapshot() const;

    EngineServices services_;
    rt::MainLoop& loop_;
    Diagnostics diagnostics_;

    // Identity, collaborators and publication.
    EngineCapabilities capabilities_;                           // 1
    rt::Stream<ItemList> itemsStream_;                          // 2, 3: copies share its state
    std::shared_ptr<SeparatorController> separatorController_;  // 4
    std::shared_ptr<ItemDiscovery> discovery_;                  // 5
    // Hiding state.
    bool isRevealed_ = false;                                    // 6
    std::optional<rt::Date> nothingHiddenSince_;                 // 7
    rt::Date lastRetuck_ = rt::Date::distantPast();              // 8
    rt::Date lastDisplayChange_ = rt::Date::distantPast();       // 9
    bool lastIncludingAlwaysHidden_ = false;                     // 10
    OptionalTask retuckAfterDisplayChange_;                      // 11
    rt::Date watchdogStandDownUntil_ = rt::Date::distantPast();  // 12
    OptionalTask tuckRecovery_;                                  // 13
    bool hidingRefused_ = false;                                 // 14
    std::int64_t recoveryGeneration_ = 0;                        // 15
    PublishedBlock lastPublishedBlock_;                          // 16
    HidingBlockedChangedCallback onHidingBlockedChanged_;        // 17
    std::shared_ptr<CaptureService> captures_;                   // 18
    bool captureEnabled_ = false;                                // 19
    SectionLayout storedLayout_;                                 // 20
    std::map<std::string, bool> installedCache_;     // 21: positive answers only (see isInstalled)
    bool flushedNormalizedLayout_ = false;           // 22
    Frames lastFrames_;                              // 23
    ItemList lastItems_;                             // 24
    OptionalTask pollTask_;                          // 25
    OptionalTask refreshDebounce_;                   // 26
    OptionalTask rehideTask_;                        // 27
    bool revealHeldOpen_ = false;                    // 28
    OptionalTask watchdogTask_;                      // 29
    std::vector<platform::Subscription> observers_;  // 30
    double autoRehideSeconds_ = 10.0;                // 31
    bool reorderEnabled_ = false;                    // 32
    bool batchExecutionEnabled_ = false;             // 33
    LayoutChangedCallback onLayoutChanged_;          // 34
    TuckRefusedCallback onTuckRefused_;              // 35
    LaunchTuck launchTuck_ = LaunchTuck::pending;    // 36
    // Reconcile, drift and identity bookkeeping.
    std::map<MenuBarItemID, std::int64_t> stubbornOrder_;            // 37
    std::set<MenuBarItemID> needsSlowGesture_;                       // 38
    std::map<MenuBarItemID, LaneSighting> seenUnassigned_;           // 39
    std::map<MenuBarItemID, rt::Date> laneFailed_;                   // 40
    std::map<MenuBarItemID, std::int64_t> laneFailedRuns_;           // 41
    std::set<MenuBarItemID> unmovable_;                              // 42
    rt::Date lastDriftReconcile_ = rt::Date::distantPast();          // 43
    std::map<std::string, std::int64_t> fruitlessDrift_;             // 44
    std::set<MenuBarItemID> previousDrift_;                          // 45
    rt::Date lastAppChurn_ = rt::Date::distantPast();                // 46
    std::map<std::string, std::set<MenuBarItemID>> identitiesSeen_;  // 47
    rt::Date lastScanAt_ = rt::Date::distantPast();                  // 48
    std::int64_t selfHealAttempts_ = 0;                              // 49
    rt::Date lastRevealChange_;                                      // 50: the engine's creation
    bool tuckingSuspended_ = false;                                  // 51
    bool reconcileInFlight_ = false;                                 // 52
    std::optional<std::string> queuedTrigger_;                       // 53
    std::optional<CursorSession> cursorSession_;                     // 54
    OptionalTask cursorDeadline_;                                    // 55
    std::int64_t cursorBorrowedMicros_ = 0;                          // 56

    // When a drag last posted its own Command key-down: the key-press check after a drag leaves it out.
    std::optional<rt::MonoTime> lastOwnKeyDown_;
    // The icons that published items carry; a cache, so filled in from const readers too.
    mutable ApplicationIconCache appIcons_;
    // One synthesized input sequence at a time (drags, clicks, nudges).
    rt::Semaphore inputGate_{1};

    // Overlapping refreshes: a scan that finishes after a newer one has been applied is dropped, so an older
    // bar is never published over a newer one.
    std::uint64_t scansStarted_ = 0;
    std::uint64_t newestAppliedScan_ = 0;
    // When the workspace first answered "not installed" for an application since its last positive answer
    // or since it was last seen running; one failed look-up must not drop an application's items from the
    // saved layout.
    std::map<std::string, rt::Date> notInstalledSince_;
    // Read once: the arguments and environment do not change while the process runs.
    const bool dragTestHarness_;
};

}  // namespace zorvel::classic
