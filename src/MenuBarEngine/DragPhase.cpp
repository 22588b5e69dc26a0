#include "MenuBarEngine/DragPhase.hpp"

#include <algorithm>
#include <cmath>

#include "MenuBarEngine/Reconciler.hpp"

namespace zorvel {

namespace {

// The slack between the session's start and the first key a person could have pressed during it.
constexpr double keySlack = 0.05;

const std::string laneMarker = " \u2192 ";

void noteOutcome(std::map<MenuBarItemID, bool>& outcomes, const MenuBarItemID& id, bool took) {
    auto [entry, inserted] = outcomes.emplace(id, took);
    if (!inserted) entry->second = entry->second || took;
}

}  // namespace

const MoveCoordinator::Gesture& DragPhase::gestureFor(const DragPlan& plan,
                                                      const std::set<MenuBarItemID>& needsSlowGesture) {
    const bool slow = (plan.track && needsSlowGesture.contains(*plan.track)) || plan.attempt > 1;
    return slow ? MoveCoordinator::Gesture::commandKeyGesture : MoveCoordinator::Gesture::standard;
}

rt::json::Value DragPhase::moveRecord(const DragPlan& plan) {
    return {{"what", plan.label}, {"fromX", plan.from.x}, {"toX", plan.to.x}};
}

std::vector<DragPlan> DragPhase::planBatch(BarGeometry snapshot, const SectionLayout& layout, const Planner& next) {
    AttemptTable batchAttempts;
    std::vector<DragPlan> plans;
    while (plans.size() < maxBatch) {
        std::vector<DragPlan> behindNotch;
        auto plan = next(snapshot, batchAttempts, behindNotch);
        recordBehindNotch(behindNotch);
        if (!plan) break;
        plans.push_back(*plan);
        snapshot = Reconciler::predictedReflow(snapshot, *plan, layout);
    }
    return plans;
}

void DragPhase::recordBatchDrag(const DragPlan& plan, const MoveCoordinator::Gesture& gesture) {
    auto record = moveRecord(plan);
    record["gesture"] = gesture.recordName();
    record["batch"] = true;
    moves.push_back(std::move(record));
}

void DragPhase::recordPassDrag(const DragPlan& plan, const MoveCoordinator::Gesture& gesture) {
    auto record = moveRecord(plan);
    record["gesture"] = gesture.recordName();
    moves.push_back(std::move(record));
    pending_.reset();
    if (plan.track) pending_ = PendingCheck{*plan.track, plan.from.x};
}

void DragPhase::recordRefused(const DragPlan& plan, const std::string& why) {
    auto record = moveRecord(plan);
    record["refused"] = why;
    moves.push_back(std::move(record));
}

void DragPhase::recordBehindNotch(const std::vector<DragPlan>& plans) {
    for (const auto& plan : plans) {
        // Named by the item, as every item a run passes over is.
        const std::string what = plan.track ? plan.track->bundleID : plan.label;
        if (!names(what)) passedOver.push_back({{"what", what}, {"fromX", plan.from.x}, {"skipped", "behind the notch"}});
    }
}

bool DragPhase::names(const std::string& what) const {
    return std::ranges::any_of(passedOver,
                               [&](const rt::json::Value& record) { return record["what"] == what; });
}

void DragPhase::checkPending(const FrameMap& lastFrames, std::set<MenuBarItemID>& needsSlowGesture) {
    if (!pending_ || moves.empty()) return;
    const auto check = *pending_;
    pending_.reset();
    auto frame = lastFrames.find(check.id);
    const bool took =
        frame != lastFrames.end() && std::abs(frame->second.midX() - check.fromX) > tookThreshold;
    auto& last = moves.back();
    last["took"] = took;
    const std::string what = last.value("what", "");
    if (what.starts_with("order")) {
        noteOutcome(orderOutcomes_, check.id, took);
    } else if (what.find(laneMarker) != std::string::npos) {
        noteOutcome(laneOutcomes_, check.id, took);
    }
    if (last.value("gesture", "") == "standard") {
        if (took) {
            needsSlowGesture.erase(check.id);
        } else {
            needsSlowGesture.insert(check.id);
        }
    }
}

void DragPhase::learn(DragLearning learning, rt::Date now) const {
    for (const auto& [id, took] : orderOutcomes_) {
        auto& runs = learning.stubbornOrder[id];
        runs = took ? 0 : runs + 1;
    }
    for (const auto& [id, took] : laneOutcomes_) {
        if (took) {
            learning.laneFailed.erase(id);
            learning.laneFailedRuns.erase(id);
            learning.unmovable.erase(id);
        } else {
            learning.laneFailed[id] = now;
            ++learning.laneFailedRuns[id];
        }
    }
}

bool keyPressedWhileBorrowed(double secondsSinceKeyDown, double secondsSinceBorrowed,
                             std::optional<double> secondsSinceOwnKeyDown) {
    double window = secondsSinceBorrowed;
    if (secondsSinceOwnKeyDown) window = std::min(window, *secondsSinceOwnKeyDown);
    return secondsSinceKeyDown < window - keySlack;
}

}  // namespace zorvel
