#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MenuBarEngine/BarGeometry.hpp"
#include "MenuBarEngine/DragPlan.hpp"
#include "MenuBarEngine/DragPlanner.hpp"
#include "MenuBarEngine/MoveCoordinator.hpp"
#include "MenuBarEngine/SectionLayout.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {

// The per-item memory that drag outcomes feed, kept by the engine across runs.
struct DragLearning {
    std::set<MenuBarItemID>& needsSlowGesture;
    std::map<MenuBarItemID, std::int64_t>& stubbornOrder;
    std::map<MenuBarItemID, rt::Date>& laneFailed;
    std::map<MenuBarItemID, std::int64_t>& laneFailedRuns;
    std::set<MenuBarItemID>& unmovable;
};

// What one reconcile run's drag phase keeps from its first pass to its records: the attempts, the moves
// made, which items' drags took, and the drag that the next pass still has to check.
class DragPhase {
public:
    static constexpr int maxPasses = 30;
    static constexpr std::size_t maxBatch = 40;
    // An item must move further than this from where it was grabbed for its drag to count as taken.
    static constexpr double tookThreshold = 6;

    // The slower gesture for items that did not follow the standard one and for every second attempt.
    static const MoveCoordinator::Gesture& gestureFor(const DragPlan& plan,
                                                      const std::set<MenuBarItemID>& needsSlowGesture);

    // The engine's next drag on a bar, counted in the attempts; drags that would start behind the notch are
    // added to the list instead.
    using Planner = std::function<std::optional<DragPlan>(const BarGeometry&, AttemptTable&, std::vector<DragPlan>&)>;
    // Up to maxBatch drags planned from one snapshot, each on the bar as the drags before it should leave it.
    // They count in an attempts table of their own; plans that would start behind the notch are noted.
    std::vector<DragPlan> planBatch(BarGeometry snapshot, const SectionLayout& layout, const Planner& next);
    void recordBatchDrag(const DragPlan& plan, const MoveCoordinator::Gesture& gesture);
    // Also makes the drag the one the next pass checks.
    void recordPassDrag(const DragPlan& plan, const MoveCoordinator::Gesture& gesture);
    void recordRefused(const DragPlan& plan, const std::string& why = "off-screen");
    // Drags that could not start because their item sat behind the notch, each item named once a run.
    void recordBehindNotch(const std::vector<DragPlan>& plans);
    // Whether the run already names this item (by bundle identifier) or drag as passed over.
    bool names(const std::string& what) const;

    // Judges the last pass drag against a fresh scan and learns which gesture the item needs.
    void checkPending(const FrameMap& lastFrames, std::set<MenuBarItemID>& needsSlowGesture);

    // End of the phase: order drags that never took make an item stubborn; lane drags that never took are
    // remembered with the time, lane drags that took clear the item's failures.
    void learn(DragLearning learning, rt::Date now) const;

    AttemptTable attempts;
    rt::json::Value moves = rt::json::Value::array();
    rt::json::Value passedOver = rt::json::Value::array();
    int passes = 0;
    std::optional<std::string> aborted;

private:
    struct PendingCheck {
        MenuBarItemID id;
        double fromX = 0;
    };
    static rt::json::Value moveRecord(const DragPlan& plan);

    std::map<MenuBarItemID, bool> orderOutcomes_;
    std::map<MenuBarItemID, bool> laneOutcomes_;
    std::optional<PendingCheck> pending_;
};

// Whether a key went down while the cursor was borrowed. The idle time only knows the newest key-down, so a
// key-down the drag posted itself hides nothing older than it: only a newer one is a person's.
bool keyPressedWhileBorrowed(double secondsSinceKeyDown, double secondsSinceBorrowed,
                             std::optional<double> secondsSinceOwnKeyDown);

}  // namespace zorvel
