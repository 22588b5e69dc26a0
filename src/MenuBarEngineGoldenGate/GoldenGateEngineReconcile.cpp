#include <algorithm>
#include <cmath>

#include "MenuBarEngine/Adoption.hpp"
#include "MenuBarEngine/CompetingManager.hpp"
#include "MenuBarEngine/DragPlanner.hpp"
#include "MenuBarEngine/InputIdle.hpp"
#include "MenuBarEngine/LongestIncreasingRun.hpp"
#include "MenuBarEngine/ReconcileRecords.hpp"
#include "MenuBarEngine/Reconciler.hpp"
#include "MenuBarEngine/SortHandOn.hpp"
#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "MenuBarEngineGoldenGate/DragRunScope.hpp"
#include "MenuBarEngineGoldenGate/DrawnBar.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "MenuBarEngineGoldenGate/SpacerSeating.hpp"
#include "Runtime/MainThread.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/SpawnFor.hpp"

namespace zorvel::goldengate {

namespace {

constexpr auto queuedLookEvery = rt::seconds(0.25);
constexpr auto afterDrag = rt::seconds(0.15);
const std::string inputNeverIdle = "input never went idle";
const std::string displayChanged = "the displays changed";
constexpr double notchDropInset = 4;
std::string noRoomToDraw(Section lane) {
    return lane == Section::alwaysHidden ? "the bar has no room to draw the always-hidden lane"
                                         : "the bar has no room to draw the hidden lane";
}
const std::string undrawn = "not drawn where it can be dragged";
const std::string behindTheNotch = "behind the notch";
const std::string dragsGaveOut = "its drags did not bring it into place";

// The drawn bar as the shared planner sees lanes: each chain stands for one separator.
BarGeometry chainsAsSeparators(BarGeometry geometry) {
    if (const auto& s = geometry.spacers) {
        geometry.hiddenSep = SpacerSeating::chainFrame(s->hiddenWide, s->hiddenFill);
        geometry.alwaysSep = SpacerSeating::chainFrame(s->alwaysSep, s->alwaysFill);
    }
    return geometry;
}

std::size_t outOfPlace(const BarGeometry& geometry, const SectionLayout& layout) {
    return itemsOutOfPlace(chainsAsSeparators(geometry), layout);
}

std::vector<double> othersOf(const BarGeometry& geometry) {
    std::vector<double> others;
    for (const auto& [id, frame] : geometry.frames)
        if (frame.width() > 0) others.push_back(frame.midX());
    if (!geometry.iconHidden) others.push_back(geometry.iconFrame.midX());
    return others;
}

std::optional<double> minXOf(const std::shared_ptr<platform::StatusItem>& item) {
    auto frame = StatusItemGeometry::windowFrame(*item);
    if (!frame) return std::nullopt;
    return frame->minX();
}

Section laneOnBar(const BarGeometry& lanes, double x) {
    const auto always = lanes.separatorsOrdered && lanes.alwaysSep ? std::optional(lanes.alwaysSep->minX()) : std::nullopt;
    return laneAt(x, lanes.hiddenSep.minX(), always);
}

// A drop behind the notch lands on nothing drawn: it goes just past the notch's nearer edge that keeps it in
// the same lane.
double dropClearOfNotch(const BarGeometry& lanes, double x) {
    for (const auto& [lo, hi] : lanes.notchGaps) {
        if (x <= lo || x >= hi) continue;
        const Section lane = laneOnBar(lanes, x);
        std::vector<double> sides{lo - notchDropInset, hi + notchDropInset};
        std::ranges::sort(sides, {}, [&](double side) { return std::abs(side - x); });
        for (double side : sides)
            if (laneOnBar(lanes, side) == lane) return side;
    }
    return x;
}

// A drop left of the status area lands on a menu title. One into a lane at the bar's left end (an empty
// always-hidden lane: its chain stands leftmost) goes just inside the area while that spot is still in the lane.
double dropOnDrawnBar(const BarGeometry& lanes, double x) {
    if (!lanes.drawnSpan || x >= lanes.drawnSpan->first) return x;
    const double inside = lanes.drawnSpan->first;
    return laneOnBar(lanes, inside) == laneOnBar(lanes, x) ? inside : x;
}

// The bar reflows around a dropped item: one coming from the left stands against the neighbour right of the drop,
// one coming from the right against the neighbour left of it. When that leaves it behind the notch, the drop
// moves on, one neighbour at a time in the drag's direction, to the first place where it would be drawn, as
// long as that is still in the same lane.
double dropWhereItStandsDrawn(const BarGeometry& lanes, const DragPlan& plan) {
    const auto moved = plan.track ? lanes.frames.find(*plan.track) : lanes.frames.end();
    if (moved == lanes.frames.end() || lanes.notchGaps.empty()) return plan.to.x;
    const double width = moved->second.width();
    std::vector<platform::Rect> cells{lanes.hiddenSep};
    for (const auto& [id, frame] : lanes.frames)
        if (frame.width() > 0 && id != moved->first) cells.push_back(frame);
    if (!lanes.iconHidden) cells.push_back(lanes.iconFrame);
    if (lanes.alwaysSep) cells.push_back(*lanes.alwaysSep);
    std::ranges::sort(cells, {}, &platform::Rect::midX);
    const double x = plan.to.x;
    const Section lane = laneOnBar(lanes, x);
    const bool rightwards = plan.from.x < x;
    // Neighbours in the drag's direction, nearest first, and where the item would stand against each.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (rightwards ? cells[i].midX() > x : cells[i].midX() < x) order.push_back(i);
    if (!rightwards) std::ranges::reverse(order);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto& neighbour = cells[order[k]];
        const double minX = rightwards ? neighbour.minX() - width : neighbour.maxX();
        if (lanes.reachesBehindNotch(minX, minX + width)) continue;
        if (k == 0) return x;
        // Between this neighbour and the one before it on the bar.
        const auto& before = cells[rightwards ? order[k] - 1 : order[k] + 1];
        const double drop = (before.midX() + neighbour.midX()) / 2;
        return laneOnBar(lanes, drop) == lane ? drop : x;
    }
    return x;
}

}  // namespace

std::set<MenuBarItemID> GoldenGateEngine::leavingShownLane(const BarGeometry& lanes,
                                                           const std::optional<std::set<MenuBarItemID>>& only) const {
    std::set<MenuBarItemID> leaving;
    for (const auto& [id, frame] : lanes.frames) {
        const auto wanted = storedLayout_.section(id);
        if (!wanted || *wanted == Section::shown || (only && !only->contains(id))) continue;
        if (frame.width() > 0 && laneOnBar(lanes, frame.midX()) == Section::shown) leaving.insert(id);
    }
    return leaving;
}

rt::Task<IdleWait> GoldenGateEngine::waitForQuietInput() {
    return waitForInputIdle(services_.inputActivity, quietBeforeDragRun, dragRunIdleWaitLimit);
}

std::set<MenuBarItemID> GoldenGateEngine::stubbornSet() const {
    return zorvel::stubbornSet(stubbornOrder_, unmovable_);
}

rt::json::Value GoldenGateEngine::reflowSnapshot() const {
    return Reconciler::reflowSnapshot(
        lastItems_, {minXOf(separators_.hiddenWide()), minXOf(separators_.alwaysHiddenSep()),
                     minXOf(separators_.icon())});
}

void GoldenGateEngine::startDriftRun(const std::set<MenuBarItemID>& drifted) {
    lastDriftReconcile_ = now();
    for (const auto& id : drifted) {
        driftTried_.insert(id.bundleID);
        revealDrift_.erase(id.bundleID);
    }
    driftRunTargets_ = drifted;
    const auto trigger =
        std::string(ReconcileRecords::driftPrefix) + ReconcileRecords::driftSignature(drifted);
    followUps_.add(rt::spawnFor(loop_, weak_from_this(), [trigger](GoldenGateEngine& e) {
        return e.runReconcile(trigger, std::nullopt, true);
    }));
}

void GoldenGateEngine::queueRun(std::string trigger, std::optional<std::set<MenuBarItemID>> only) {
    if (!queuedTrigger_) {
        queuedOnly_ = std::move(only);
    } else if (!only) {
        queuedOnly_.reset();
    } else if (queuedOnly_) {
        queuedOnly_->insert(only->begin(), only->end());
    }
    queuedTrigger_ = std::move(trigger);
    // A reorder run takes its queue up itself; after a seating run or a drag test someone has to.
    if (!reorderRunActive_ && !queuedRunTask_.isActive())
        queuedRunTask_.replace(rt::spawnFor(loop_, weak_from_this(), &GoldenGateEngine::runQueuedWhenFree));
}

rt::Task<void> GoldenGateEngine::runQueuedWhenFree() {
    auto self = shared_from_this();
    while (reconcileInFlight_) {
        if (co_await rt::sleep(queuedLookEvery) == rt::Slept::cancelled) co_return;
    }
    if (reorderRunActive_ || !queuedTrigger_) co_return;
    std::string trigger = std::move(*queuedTrigger_);
    queuedTrigger_.reset();
    co_await runReconcile(std::move(trigger), std::exchange(queuedOnly_, std::nullopt), true);
}

rt::Task<void> GoldenGateEngine::runReconcile(std::string trigger,
                                              std::optional<std::set<MenuBarItemID>> only,
                                              bool allowTucked) {
    RT_ASSERT_MAIN_THREAD(loop_);
    auto self = shared_from_this();
    if (!reorderEnabled_ || runningUnderTests(*services_.processInfo)) co_return;
    if (!services_.accessibility->isProcessTrusted()) {
        seatWhenTrusted_ = true;
        co_return;
    }
    if (reconcileInFlight_) {
        queueRun(std::move(trigger), std::move(only));
        co_return;
    }
    if (CompetingManager::isRunning(*services_.workspace)) {
        diagnostics_.write("last-reconcile.json", ReconcileRecords::skipRecord());
        diagnostics_.append(ReconcileRecords::logFile, ReconcileRecords::skipLine(trigger));
        co_return;
    }
    if (trigger.starts_with(ReconcileRecords::driftPrefix)) only = driftRunTargets_;

    DragRunScope run(runFlags(), *input_);
    askedDuringRun_.reset();
    reorderRunActive_ = true;
    const rt::Date started = now();
    input_->resetBorrowedMicros();
    DragPhase phase;
    std::optional<std::string> aborted;
    bool settled = false;
    std::int64_t modeledSortMicros = 0;

    const IdleWait idle = co_await waitForQuietInput();
    if (idle == IdleWait::cancelled) {
        reorderRunActive_ = false;
        co_return;
    }
    if (idle == IdleWait::gaveUp) {
        aborted = inputNeverIdle;
    } else {
        auto sort = Reconciler::sortPlan(lastItems_, storedLayout_);
        modeledSortMicros = sort.microseconds;
        if (!sort.record["lanes"].empty()) diagnostics_.append(ReconcileRecords::logFile, sort.record);
        const auto outcome = co_await reorderSteps(phase, only, allowTucked, started);
        aborted = outcome.aborted;
        settled = outcome.settled;
        if (sortHandsOn(trigger, settled, outcome.progressed, queuedTrigger_.has_value())) queueRun(trigger, only);

        co_await restSpacersAfterDragging();
    }

    phase.learn({needsSlowGesture_, stubbornOrder_, laneFailed_, laneFailedRuns_, unmovable_}, now());
    if (settled && !only) orderDirty_ = false;
    writeRunRecords(phase, trigger, started, settled, modeledSortMicros, aborted);
    if (idle != IdleWait::gaveUp) {
        const bool kept = co_await keepRevealAskedDuringRun();
        if (!kept) co_await setHiddenRevealed(false, false, aborted ? "reconcile aborted" : "reconcile", false);
    }
    run.end();
    co_await refresh();
    reorderRunActive_ = false;
    if (queuedTrigger_) {
        std::string next = std::move(*queuedTrigger_);
        queuedTrigger_.reset();
        co_await runReconcile(std::move(next), std::exchange(queuedOnly_, std::nullopt), true);
    }
}

rt::Task<GoldenGateEngine::StepsOutcome> GoldenGateEngine::reorderSteps(
    DragPhase& phase, std::optional<std::set<MenuBarItemID>> only, bool allowTucked, rt::Date started) {
    auto self = shared_from_this();
    // A crowded bar may not draw everything at draggable widths: a run that needs nothing of the always-hidden
    // lane leaves it tucked, which frees its room for the others.
    std::set<MenuBarItemID> needAlways;
    if (allowTucked) {
        co_await refresh();  // the items where they stand now
        needAlways = laneWork(Section::alwaysHidden, only);
        tuckedRun_ = needAlways.empty();
    }
    co_await revealSpacersForDragging();
    const auto scope = only;
    std::map<MenuBarItemID, Section> droppedOnMenus;
    auto noteDropsOnMenus = [&](const PassOutcome& pass) {
        droppedOnMenus.insert(pass.droppedOnMenus.begin(), pass.droppedOnMenus.end());
    };
    auto outcome = co_await reorderDrags(phase, only, started);
    noteDropsOnMenus(outcome);
    const PassOutcome firstTry = outcome;
    std::map<MenuBarItemID, Section> leftOut;
    // The rest of the run leaves `work` out for want of room to draw `lane`, and names it as skipped.
    auto without = [&](const std::set<MenuBarItemID>& work, Section lane) {
        for (const auto& id : work)
            if (leftOut.emplace(id, lane).second)
                phase.passedOver.push_back({{"what", id.bundleID}, {"skipped", noRoomToDraw(lane)}});
        std::set<MenuBarItemID> rest;
        for (const auto& [lane, ids] : storedLayout_.sections)
            for (const auto& id : ids)
                if ((!only || only->contains(id)) && !work.contains(id)) rest.insert(id);
        only = std::move(rest);
    };
    if (allowTucked && !tuckedRun_ && outcome.barUnread) {
        // Revealed whole, the bar draws not all our spacers (a crowded one folds its left end, the always chain
        // with it): the drags that need nothing of the always-hidden lane are made with that lane tucked.
        tuckedRun_ = true;
        co_await revealSpacersForDragging();
        if (tuckedRun_) {
            without(needAlways, Section::alwaysHidden);
            outcome = co_await reorderDrags(phase, only, started);
            noteDropsOnMenus(outcome);
        }
    }
    if (allowTucked && outcome.barUnread) {
        // Not even the hidden chain is drawn (the bar folds or cuts it with its left end): what the bar draws
        // right of it is the shown lane, sorted alone.
        shownLaneRun_ = true;
        auto needHidden = laneWork(Section::hidden, only);
        needHidden.merge(laneWork(Section::alwaysHidden, only));
        without(needHidden, Section::hidden);
        outcome = co_await reorderDrags(phase, only, started);
        noteDropsOnMenus(outcome);
    }
    // Where a lane would be drawn, the bar draws the menus: the items that had to go there are out of reach.
    const auto boundaries = laneBoundaries();
    for (const auto& [id, lane] : droppedOnMenus) {
        const auto item = std::ranges::find(lastItems_, id, &MenuBarItem::id);
        if (item != lastItems_.end() && storedLayout_.section(id) == lane && laneOf(item->frame, boundaries) != lane)
            without({id}, lane);
    }
    StepsOutcome result{outcome.aborted, false};
    if (outcome.lastSeen) {
        DragPhase fresh;
        result.settled = !outcome.aborted && leftOut.empty() && !nextReorderDrag(*outcome.lastSeen, fresh, only) &&
                         fresh.passedOver.empty();
        // The planner sees only what the bar draws; an item folded away out of its place is out of its reach.
        for (const auto& id : undrawnOutOfPlace(*outcome.lastSeen, only)) {
            phase.passedOver.push_back({{"what", id.bundleID}, {"skipped", undrawn}});
            result.settled = false;
        }
        const auto atStart = firstTry.outOfPlaceAtStart ? firstTry.outOfPlaceAtStart : outcome.outOfPlaceAtStart;
        result.progressed = atStart && outOfPlace(*outcome.lastSeen, storedLayout_) < *atStart;
        if (!result.settled && !outcome.aborted) nameWhatTheRunLeft(*outcome.lastSeen, phase, only, leftOut);
    }
    // A run cut short placed nothing it did not get to: what earlier runs found stands.
    if (!outcome.aborted) noteLanesWithoutRoom(scope, leftOut);
    co_return result;
}

void GoldenGateEngine::noteLanesWithoutRoom(const std::optional<std::set<MenuBarItemID>>& scope,
                                            const std::map<MenuBarItemID, Section>& leftOut) {
    std::erase_if(lanesWithoutRoom_, [&](const auto& entry) { return !scope || scope->contains(entry.first); });
    lanesWithoutRoom_.insert(leftOut.begin(), leftOut.end());
    for (auto& item : lastItems_) item.laneWithoutRoom = laneWithoutRoomOf(item.id);
}

void GoldenGateEngine::nameWhatTheRunLeft(const BarGeometry& seen, DragPhase& phase,
                                          const std::optional<std::set<MenuBarItemID>>& only,
                                          std::map<MenuBarItemID, Section>& leftOut) const {
    auto name = [&](rt::json::Value record) {
        if (!phase.names(record["what"].get<std::string>())) phase.passedOver.push_back(std::move(record));
    };
    const auto lanes = chainsAsSeparators(seen);
    for (const auto& [id, frame] : seen.frames) {
        const auto wanted = storedLayout_.section(id);
        if (!wanted || (only && !only->contains(id)) || frame.width() <= 0) continue;
        if (laneOnBar(lanes, frame.midX()) == *wanted) continue;
        if (!seen.reachesBehindNotch(frame.minX(), frame.maxX())) continue;
        leftOut.emplace(id, *wanted);
        name({{"what", id.bundleID}, {"skipped", behindTheNotch}});
    }
    // Every attempt the planner makes is counted, so it runs dry within as many drags as a run makes.
    DragPhase fresh;
    for (int i = 0; i < DragPhase::maxPasses; ++i) {
        const auto plan = nextReorderDrag(seen, fresh, only);
        if (!plan) break;
        name({{"what", plan->track ? plan->track->bundleID : plan->label}, {"skipped", dragsGaveOut}});
    }
    for (const auto& record : fresh.passedOver) name(record);
}

std::vector<MenuBarItemID> GoldenGateEngine::undrawnOutOfPlace(
    const BarGeometry& seen, const std::optional<std::set<MenuBarItemID>>& only) const {
    const auto boundaries = laneBoundaries();
    std::vector<MenuBarItemID> out;
    std::map<Section, std::vector<const MenuBarItem*>> inTheirLanes;
    for (const auto& item : lastItems_) {
        const auto lane = storedLayout_.section(item.id);
        if (!lane || !isCountable(item) || (only && !only->contains(item.id))) continue;
        const bool inItsLane = laneOf(item.frame, boundaries) == *lane;
        if (inItsLane) {
            inTheirLanes[*lane].push_back(&item);
        } else if (!seen.frames.contains(item.id)) {
            out.push_back(item.id);
        }
    }
    // Around the drawn items, which the run put in order, the undrawn ones of a lane that break its order.
    for (auto& [lane, items] : inTheirLanes) {
        std::ranges::stable_sort(items, {}, [](const MenuBarItem* item) { return item->frame.minX(); });
        const auto& laidOut = storedLayout_.ids(lane);
        std::vector<double> ranks;
        std::set<std::size_t> drawn;
        for (std::size_t i = 0; i < items.size(); ++i) {
            ranks.push_back(static_cast<double>(std::ranges::find(laidOut, items[i]->id) - laidOut.begin()));
            if (seen.frames.contains(items[i]->id)) drawn.insert(i);
        }
        const auto inOrder = longestIncreasingRun(ranks, drawn);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!inOrder.contains(i) && !drawn.contains(i)) out.push_back(items[i]->id);
    }
    return out;
}

rt::Task<GoldenGateEngine::PassOutcome> GoldenGateEngine::reorderDrags(
    DragPhase& phase, const std::optional<std::set<MenuBarItemID>>& only, rt::Date started) {
    auto self = shared_from_this();
    PassOutcome outcome;
    std::optional<std::size_t> beforeBatch;
    if (batchExecutionEnabled_) {
        outcome.aborted = co_await reorderBatch(phase, only);
        // The batch planned on one look and left it in liveCellGeometry_.
        if (liveCellGeometry_) beforeBatch = outOfPlace(*liveCellGeometry_, storedLayout_);
    }
    if (!outcome.aborted) outcome = co_await reorderPasses(phase, only, started);
    if (beforeBatch) outcome.outOfPlaceAtStart = beforeBatch;
    co_return outcome;
}

rt::Task<GoldenGateEngine::PassOutcome> GoldenGateEngine::reorderPasses(
    DragPhase& phase, const std::optional<std::set<MenuBarItemID>>& only, rt::Date started) {
    auto self = shared_from_this();
    PassOutcome outcome;
    std::int64_t epoch = orderEpoch_;
    std::optional<rt::MonoTime> ownKeyDown;
    while (phase.passes < DragPhase::maxPasses) {
        if (co_await rt::isCancelled()) break;
        if (CompetingManager::isRunning(*services_.workspace)) {
            outcome.aborted = std::string(ReconcileRecords::competingManagerRuns);
            break;
        }
        if (lastDisplayChange_.sinceReference > started.sinceReference) {
            outcome.aborted = displayChanged;
            break;
        }
        ++phase.passes;
        co_await refresh();
        liveCellGeometry_ = co_await readCellGeometry();
        if (!liveCellGeometry_) {
            outcome.aborted = cellGeometryNilReason_;
            outcome.barUnread = !outcome.lastSeen;
            break;
        }
        outcome.lastSeen = liveCellGeometry_;
        if (!outcome.outOfPlaceAtStart) outcome.outOfPlaceAtStart = outOfPlace(*liveCellGeometry_, storedLayout_);
        // Judged on the drawn bar the drag was planned on, not on the Accessibility frames.
        phase.checkPending(liveCellGeometry_->frames, needsSlowGesture_);
        if (orderEpoch_ != epoch) {
            // The person moved an item meanwhile: plan afresh against the new layout.
            epoch = orderEpoch_;
            phase.attempts.clear();
        }
        auto plan = nextReorderDrag(*liveCellGeometry_, phase, only);
        if (!plan) break;
        if (!onDrawnBar(*liveCellGeometry_, *plan)) {
            // Dropped, but counted: the planner offers something else or gives the drag up.
            phase.recordRefused(*plan, notOnDrawnBar);
            const auto& span = liveCellGeometry_->drawnSpan;
            const auto lane = plan->track ? storedLayout_.section(*plan->track) : std::nullopt;
            if (span && plan->to.x < span->first && lane && *lane != Section::shown)
                outcome.droppedOnMenus[*plan->track] = *lane;
            continue;
        }
        const auto& gesture = DragPhase::gestureFor(*plan, needsSlowGesture_);
        phase.recordPassDrag(*plan, gesture);
        const auto report = co_await input_->performDrag(plan->from, plan->to, gesture);
        if (report.commandKeyDownAt) ownKeyDown = report.commandKeyDownAt;
        co_await rt::sleep(afterDrag);
        if (co_await checkInputAfterDrag(ownKeyDown) == InputCheck::gaveUp) {
            outcome.aborted = inputNeverIdle;
            break;
        }
    }
    co_return outcome;
}

rt::Task<std::optional<std::string>> GoldenGateEngine::reorderBatch(
    DragPhase& phase, const std::optional<std::set<MenuBarItemID>>& only) {
    auto self = shared_from_this();
    co_await refresh();
    liveCellGeometry_ = co_await readCellGeometry();
    if (!liveCellGeometry_) co_return std::nullopt;
    const BarGeometry seen = *liveCellGeometry_;
    // Seating drags are not predicted: with the chains out of their seats the passes go first. A tucked run
    // reads the hidden chain alone, and only began with the chains whole.
    if (seen.spacers && !SpacerSeating::seated(*seen.spacers, othersOf(seen))) co_return std::nullopt;
    // The same drags the passes would plan, each on the bar as the ones before it should leave it.
    const auto plans = phase.planBatch(
        chainsAsSeparators(seen), storedLayout_,
        [&](const BarGeometry& lanes, AttemptTable& attempts, std::vector<DragPlan>& behindNotch) {
            return planItemDrag(lanes, attempts, behindNotch, only);
        });
    std::optional<rt::MonoTime> ownKeyDown;
    for (const auto& plan : plans) {
        if (co_await rt::isCancelled() || CompetingManager::isRunning(*services_.workspace)) break;
        if (!onDrawnBar(seen, plan)) continue;
        const auto& gesture = DragPhase::gestureFor(plan, needsSlowGesture_);
        phase.recordBatchDrag(plan, gesture);
        const auto report = co_await input_->performDrag(plan.from, plan.to, gesture);
        if (report.commandKeyDownAt) ownKeyDown = report.commandKeyDownAt;
        co_await rt::sleep(afterDrag);
        // A key pressed meanwhile drops the rest: the passes go on from a fresh look once input is quiet.
        const auto input = co_await checkInputAfterDrag(ownKeyDown);
        if (input == InputCheck::gaveUp) co_return inputNeverIdle;
        if (input == InputCheck::waitedForIdle) break;
    }
    co_return std::nullopt;
}

std::set<MenuBarItemID> GoldenGateEngine::laneWork(Section lane,
                                                   const std::optional<std::set<MenuBarItemID>>& only) const {
    const auto& laidOut = storedLayout_.ids(lane);
    const auto boundaries = laneBoundaries();
    std::set<MenuBarItemID> work;
    std::vector<const MenuBarItem*> inLane;
    for (const auto& item : lastItems_) {
        const auto laidOutLane = storedLayout_.section(item.id);
        // Items the layout does not place are not dragged.
        if (item.isDormant || !laidOutLane || (only && !only->contains(item.id))) continue;
        const bool wanted = laidOutLane == lane;
        // Published items carry their laid-out lane; the bar's is where they stand.
        if (wanted != (laneOf(item.frame, boundaries) == lane)) {
            work.insert(item.id);
        } else if (wanted) {
            inLane.push_back(&item);
        }
    }
    std::ranges::stable_sort(inLane, {}, [](const MenuBarItem* item) { return item->frame.minX(); });
    auto laidOutAt = [&](const MenuBarItem* item) { return std::ranges::find(laidOut, item->id) - laidOut.begin(); };
    if (!std::ranges::is_sorted(inLane, {}, laidOutAt))
        for (const auto* item : inLane) work.insert(item->id);
    return work;
}

std::optional<DragPlan> GoldenGateEngine::nextReorderDrag(
    const BarGeometry& geometry, DragPhase& phase, const std::optional<std::set<MenuBarItemID>>& only) const {
    const auto lanes = chainsAsSeparators(geometry);
    if (geometry.spacers) {
        const auto others = othersOf(geometry);
        if (!SpacerSeating::seated(*geometry.spacers, others)) {
            // Lanes mean nothing until the chains stand whole, in order; the icon goes first.
            if (auto icon = planIconDrag(lanes, phase.attempts)) return icon;
            return SpacerSeating::next(*geometry.spacers, others, geometry.hiddenSep.midY(), phase.attempts);
        }
    }
    std::vector<DragPlan> behindNotch;
    auto next = planItemDrag(lanes, phase.attempts, behindNotch, only);
    phase.recordBehindNotch(behindNotch);
    return next;
}

std::optional<DragPlan> GoldenGateEngine::planItemDrag(const BarGeometry& lanes, AttemptTable& attempts,
                                                       std::vector<DragPlan>& behindNotch,
                                                       const std::optional<std::set<MenuBarItemID>>& only) const {
    auto plan = [&](const std::set<MenuBarItemID>* restriction) {
        return planNextDrag(lanes, storedLayout_, stubbornSet(), attempts, &behindNotch, restriction);
    };
    // Out of the shown lane first: it stands against the icon, so an item that joins it pushes the ones left of
    // its drop toward the notch, where they can no longer be grabbed; one that leaves lets them out.
    std::optional<DragPlan> next;
    if (const auto leaving = leavingShownLane(lanes, only); !leaving.empty()) next = plan(&leaving);
    if (!next) next = plan(only ? &*only : nullptr);
    if (next && next->track) {
        next->to.x = dropClearOfNotch(lanes, next->to.x);
        next->to.x = dropWhereItStandsDrawn(lanes, *next);
        next->to.x = dropOnDrawnBar(lanes, next->to.x);
    }
    return next;
}

rt::Task<GoldenGateEngine::InputCheck> GoldenGateEngine::checkInputAfterDrag(
    std::optional<rt::MonoTime> ownKeyDown) {
    auto self = shared_from_this();
    const auto borrowed = input_->sessionStarted();
    if (!borrowed) co_return InputCheck::quiet;
    const double keyIdle = services_.inputActivity->secondsSinceLastEvent(
        platform::EventSourceStateId::combinedSession, platform::EventType::keyDown);
    std::optional<double> ownKeyIdle;
    if (ownKeyDown) ownKeyIdle = rt::toSeconds(loop_.now() - *ownKeyDown);
    if (!keyPressedWhileBorrowed(keyIdle, secondsSince(*borrowed), ownKeyIdle)) co_return InputCheck::quiet;
    input_->endCursorSession();
    const IdleWait idle = co_await waitForQuietInput();
    co_return idle == IdleWait::gaveUp ? InputCheck::gaveUp : InputCheck::waitedForIdle;
}

void GoldenGateEngine::writeRunRecords(const DragPhase& phase, const std::string& trigger, rt::Date started,
                                       bool settled, std::int64_t modeledSortMicros,
                                       const std::optional<std::string>& aborted) {
    const ReconcileRecords::RunSummary summary{
        trigger,           phase.passes, settled, secondsSince(started), input_->borrowedMicros(),
        modeledSortMicros, phase.moves,  aborted, phase.passedOver};
    const ReconcileRecords::Boundaries boundaries{separators_.separatorsAreOrdered(),
                                                  separators_.restingHiddenBoundaryX(),
                                                  separators_.restingAlwaysBoundaryX()};
    const auto record = ReconcileRecords::runRecord(summary, boundaries, lastItems_);
    diagnostics_.write("last-reconcile.json", record);
    diagnostics_.append(ReconcileRecords::logFile, ReconcileRecords::runLine(record));
}

}  // namespace zorvel::goldengate
