#include "MenuBarEngine/CompetingManager.hpp"
#include "MenuBarEngine/NotchSpans.hpp"
#include "MenuBarEngine/Placeholders.hpp"
#include "MenuBarEngine/ScannedItem.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "Runtime/Background.hpp"
#include "Runtime/SpawnFor.hpp"

namespace zorvel::goldengate {

namespace {

// The bar counts as calm this long after a reveal or tuck, an application's launch or quit, and a display
// change.
constexpr double calmAfterReveal = 4;
constexpr double calmAfterChurn = 12;
constexpr double calmAfterDisplayChange = 15;
// A tucked bar that hides nothing is re-tucked at most this often, and given up after this many re-tucks.
constexpr double retuckSpacing = 30;
constexpr int fruitlessRetucksAllowed = 2;
constexpr double driftRunSpacing = 45;

}  // namespace

GoldenGateEngine::Boundaries GoldenGateEngine::laneBoundaries() const {
    // Where the lanes end now, not where they end at rest, tells an unplaced item's lane while a chain is long.
    return {separators_.hiddenBoundaryX(), separators_.alwaysBoundaryX(), separators_.separatorsAreOrdered()};
}

Section GoldenGateEngine::laneOf(const platform::Rect& frame, const Boundaries& boundaries) {
    const double middle = frame.midX();
    if (!boundaries.hidden) return middle <= 0 ? Section::hidden : Section::shown;
    if (middle > *boundaries.hidden) return Section::shown;
    if (boundaries.always && boundaries.ordered && middle < *boundaries.always) return Section::alwaysHidden;
    return Section::hidden;
}

std::optional<Section> GoldenGateEngine::laneWithoutRoomOf(const MenuBarItemID& id) const {
    const auto found = lanesWithoutRoom_.find(id);
    return found == lanesWithoutRoom_.end() ? std::nullopt : std::optional(found->second);
}

void GoldenGateEngine::forgetUninstalledApplications(const std::set<std::string>& presentBundles) {
    const SectionLayout before = storedLayout_;
    storedLayout_ = installed_.forgettingGone(storedLayout_, presentBundles);
    if (storedLayout_ == before && flushedNormalizedLayout_) return;
    flushedNormalizedLayout_ = true;
    if (onLayoutChanged_) onLayoutChanged_(storedLayout_);
}

bool GoldenGateEngine::isCalm() const {
    if (reconcileInFlight_ || isRevealed_) return false;
    return secondsSince(lastRevealChange_) > calmAfterReveal && secondsSince(lastAppChurn_) > calmAfterChurn &&
           secondsSince(lastDisplayChange_) > calmAfterDisplayChange;
}

rt::Task<void> GoldenGateEngine::refresh() {
    auto self = shared_from_this();
    const auto scan = scans_.begin();
    // The scan and the bars are read at the same time; the bars' task starts while the scan runs.
    auto bars = rt::spawn(loop_, readBars());
    auto scanned = co_await rt::background([discovery = discovery_.get()] { return discovery->scan(); });
    const std::optional<BarSnapshot> snapshot = co_await bars;
    if (!scans_.apply(scan)) co_return;

    learnChainEdges(snapshot);
    const auto notch = NotchSpans::of(*services_.screens);
    const auto boundaries = laneBoundaries();
    Frames frames;
    ItemList items;
    for (const auto& discovered : scanned) {
        frames[discovered.id()] = discovered.frame;
        items.push_back(scannedItem(discovered, laneOf(discovered.frame, boundaries), storedLayout_, notch, appIcons_,
                                    unmovable_));
        // Standing where the layout has it (the person dragged it there, say), it waits for no room.
        if (storedLayout_.section(discovered.id()) == laneOf(discovered.frame, boundaries))
            lanesWithoutRoom_.erase(discovered.id());
        items.back().laneWithoutRoom = laneWithoutRoomOf(discovered.id());
    }
    if (captureEnabled_ && !reconcileInFlight_) {
        co_await captures_->captureVisible(frames);
        if (!scans_.apply(scan)) co_return;
        for (auto& item : items) {
            auto cached = captures_->cache().find(item.id);
            if (cached != captures_->cache().end()) item.capturedImage = cached->second;
        }
    }
    lastFrames_ = std::move(frames);

    if (CompetingManager::forgetItems(storedLayout_) && onLayoutChanged_) onLayoutChanged_(storedLayout_);
    std::set<std::string> presentBundles;
    for (const auto& item : items) presentBundles.insert(item.id.bundleID);
    forgetUninstalledApplications(presentBundles);
    appendPlaceholders(items, storedLayout_);
    lastItems_ = items;

    const Verdict verdict = judgeBar(snapshot, items);
    const bool calm = isCalm();
    if (calm && verdict.kind != Verdict::nothingHidden && keepHouse(items, boundaries)) {
        lastItems_ = items;
        if (onLayoutChanged_) onLayoutChanged_(storedLayout_);
    }
    if (!reconcileInFlight_) itemsStream_.yield(lastItems_);
    lastScanAt_ = now();
    writeDiagnostics("diagnostics.json", "scan");
    co_await runDragExperimentIfRequested();
    actOn(verdict, calm);
}

GoldenGateEngine::Verdict GoldenGateEngine::judgeBar(const std::optional<BarSnapshot>& snapshot, const ItemList& items) {
    const Mode mode = separators_.mode();
    bool leaking = false;
    if (mode != Mode::revealAll && snapshot) {
        const auto assessment = assess(snapshot, mode);
        leaking = !assessment.displays.empty() && assessment.leaks > 0;
    }
    lastVerifiedDrift_.reset();
    if (!reconcileInFlight_) {
        lastVerifiedDrift_ = verifiedDrift(snapshot, items);
        if (lastVerifiedDrift_) note(*lastVerifiedDrift_);
        healLostBarItems(snapshot);
    }
    Verdict verdict;
    if (mode == Mode::tucked && lastVerifiedDrift_) {
        std::set<std::string> drifted = revealDrift_;
        drifted.insert(lastVerifiedDrift_->misplaced.begin(), lastVerifiedDrift_->misplaced.end());
        drifted.insert(lastVerifiedDrift_->outOfOrder.begin(), lastVerifiedDrift_->outOfOrder.end());
        // Applications given up after three fruitless runs are left alone.
        std::erase_if(drifted, [&](const std::string& bundle) { return driftGivenUp(bundle); });
        for (const auto& [lane, ids] : storedLayout_.sections)
            for (const auto& id : ids)
                if (drifted.contains(id.bundleID)) verdict.ids.insert(id);
        if (!verdict.ids.empty()) verdict.kind = Verdict::drifted;
    }
    if (leaking && !isRevealed_) verdict.kind = Verdict::nothingHidden;
    return verdict;
}

void GoldenGateEngine::actOn(const Verdict& verdict, bool calm) {
    switch (verdict.kind) {
        case Verdict::clean:
            nothingHiddenSince_.reset();
            fruitlessRetucks_ = 0;
            previousDrift_.clear();
            // A spacer dropped out of its chain while the bar stayed tucked: no tuck's check will see it.
            if (calm && chainSplitSeen_) repairChain("refresh");
            return;
        case Verdict::drifted:
            nothingHiddenSince_.reset();
            // The same drift on two calm passes in a row is real, not a reflow caught half-way.
            if (!hidingBlocked() && calm && reorderEnabled_ && secondsSince(lastDriftReconcile_) > driftRunSpacing) {
                if (verdict.ids == previousDrift_) startDriftRun(verdict.ids);
                previousDrift_ = verdict.ids;
            } else {
                previousDrift_.clear();
            }
            return;
        case Verdict::nothingHidden:
            previousDrift_.clear();
            if (calm) retuckWhileNothingIsHidden();
            return;
    }
}

void GoldenGateEngine::retuckWhileNothingIsHidden() {
    if (!nothingHiddenSince_) nothingHiddenSince_ = now();
    if (chainSplitSeen_) {
        repairChain("nothing-hidden");
        return;
    }
    if (fruitlessRetucks_ == fruitlessRetucksAllowed) {
        fruitlessRetucks_ = fruitlessRetucksAllowed + 1;
        diagnostics_.append("reconcile-log.jsonl",
                            {{"kind", "retuck-given-up"},
                             {"reason", "two re-tucks changed nothing; waiting for a display, app or user change"}});
        return;
    }
    if (fruitlessRetucks_ > fruitlessRetucksAllowed || secondsSince(lastRetuck_) <= retuckSpacing || hidingRefused_)
        return;
    ++fruitlessRetucks_;
    const bool forceReflow = secondsSince(*nothingHiddenSince_) > retuckSpacing;
    diagnostics_.append("reconcile-log.jsonl", {{"kind", "nothing-hidden"},
                                                {"action", forceReflow ? "retuck, forcing a reflow" : "retuck"},
                                                {"since", nothingHiddenSince_->iso8601()},
                                                {"geometry", separators_.geometry()}});
    followUps_.add(rt::spawnFor(loop_, weak_from_this(), [forceReflow](GoldenGateEngine& e) {
        return e.reapplyRevealState("nothing-hidden", forceReflow);
    }));
}

}  // namespace zorvel::goldengate
