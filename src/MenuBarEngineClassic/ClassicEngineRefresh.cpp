#include <algorithm>

#include "MenuBarEngine/CompetingManager.hpp"
#include "MenuBarEngine/Placeholders.hpp"
#include "MenuBarEngine/ReconcileRecords.hpp"
#include "MenuBarEngine/ScannedItem.hpp"
#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "MenuBarEngineClassic/Drift.hpp"
#include "MenuBarEngineClassic/Guards.hpp"
#include "Runtime/Background.hpp"
#include "Runtime/MainThread.hpp"

namespace zorvel::classic {

ClassicEngine::DividePositions ClassicEngine::dividePositions() const {
    DividePositions divides;
    if (auto frame = separatorController_->hiddenSeparatorFrame()) divides.hiddenX = frame->minX();
    if (auto frame = separatorController_->alwaysHiddenSeparatorFrame()) divides.alwaysX = frame->minX();
    divides.ordered = separatorController_->separatorsAreOrdered();
    return divides;
}

Section ClassicEngine::laneOf(const platform::Rect& frame, const DividePositions& divides) {
    const double middle = frame.midX();
    if (!divides.hiddenX) return middle <= 0 ? Section::hidden : Section::shown;
    return laneAt(middle, *divides.hiddenX, divides.ordered ? divides.alwaysX : std::nullopt);
}

void ClassicEngine::forgetUninstalledApplications(const std::set<std::string>& liveBundles) {
    const SectionLayout before = storedLayout_;
    storedLayout_ = installed_.forgettingGone(storedLayout_, liveBundles);
    if (storedLayout_ == before && flushedNormalizedLayout_) return;
    flushedNormalizedLayout_ = true;
    if (onLayoutChanged_) onLayoutChanged_(storedLayout_);
}

bool ClassicEngine::isCalm() const {
    if (reconcileInFlight_ || isRevealed_) return false;
    const rt::Date at = now();
    auto since = [&](rt::Date date) { return at.sinceReference - date.sinceReference; };
    return since(lastRevealChange_) > 4.0 && since(lastAppChurn_) > 12.0 && since(lastDisplayChange_) > 15.0;
}

rt::Task<void> ClassicEngine::refresh() {
    RT_ASSERT_MAIN_THREAD(loop_);
    auto self = shared_from_this();
    const auto scan = scans_.begin();
    // Captures stay trivially destructible: GCC 12 may destroy temporaries in a co_await expression twice.
    auto scanned = co_await rt::background([discovery = discovery_.get()] { return discovery->scan(); });

    const auto notch = NotchSpans::of(*services_.screens);
    const auto divides = dividePositions();
    Frames frames;
    ItemList items;
    for (const auto& discovered : scanned) {
        frames[discovered.id()] = discovered.frame;
        items.push_back(scannedItem(discovered, laneOf(discovered.frame, divides), storedLayout_, notch, appIcons_,
                                    unmovable_));
    }
    if (captureEnabled_ && !reconcileInFlight_) {
        co_await captures_->captureVisible(frames);
        for (auto& item : items) {
            auto cached = captures_->cache().find(item.id);
            item.capturedImage = cached == captures_->cache().end() ? nullptr : cached->second;
        }
    }
    if (!scans_.apply(scan)) co_return;
    lastFrames_ = std::move(frames);

    if (CompetingManager::forgetItems(storedLayout_) && onLayoutChanged_) onLayoutChanged_(storedLayout_);
    std::set<std::string> liveBundles;
    for (const auto& item : items) liveBundles.insert(item.id.bundleID);
    forgetUninstalledApplications(liveBundles);
    appendPlaceholders(items, storedLayout_);
    lastItems_ = items;

    const auto verdict = driftVerdict(items, storedLayout_, divides.hiddenX,
                                      separatorController_->barScreenMinX().value_or(0));
    bool calm = false;
    if (!reconcileInFlight_) {
        calm = isCalm();
        if (calm && !verdict.isNothingHidden()) {
            const auto retired = retireRefusedItems(items, divides);
            const auto adopted = adoptItems(items);
            if (!retired.empty() || !adopted.empty()) {
                for (auto& item : items) {
                    if (auto lane = storedLayout_.section(item.id)) item.section = *lane;
                    item.isUnmovable = unmovable_.contains(item.id);
                }
                lastItems_ = items;
                if (onLayoutChanged_) onLayoutChanged_(storedLayout_);
            }
        }
        itemsStream_.yield(lastItems_);
    }
    lastScanAt_ = now();
    writeDiagnostics("diagnostics.json", "scan");
    co_await runDragExperimentIfRequested();
    followUpVerdict(verdict, calm);
}

void ClassicEngine::followUpVerdict(const DriftVerdict& verdict, bool calm) {
    if (verdict.isNoDrift()) {
        nothingHiddenSince_.reset();
        previousDrift_.clear();
        return;
    }
    if (verdict.isPeekingOrNothingHidden()) {
        previousDrift_.clear();
        if (!calm) return;
        const rt::Date since = nothingHiddenSince_.value_or(now());
        nothingHiddenSince_ = since;
        if (secondsSince(lastRetuck_) > 30.0 && !hidingRefused_) {
            const bool forced = secondsSince(since) > 30.0;
            diagnostics_.append("reconcile-log.jsonl",
                                {{"kind", verdict.isNothingHidden() ? "nothing-hidden" : "peeking"},
                                 {"action", forced ? "retuck, forcing a reflow" : "retuck"},
                                 {"since", since.iso8601()},
                                 {"geometry", separatorController_->geometry()}});
            followUps_.add(spawnGuarded(
                [forced](ClassicEngine& self) { return self.reapplyRevealState("nothing-hidden", forced); }));
        }
        return;
    }
    const auto& drifted = verdict.drifted()->items;
    nothingHiddenSince_.reset();
    if (hidingBlocked() || !calm || !reorderEnabled_ || secondsSince(lastDriftReconcile_) <= 45.0) {
        previousDrift_.clear();
        return;
    }
    if (drifted == previousDrift_) {
        lastDriftReconcile_ = now();
        const std::string signature = ReconcileRecords::driftSignature(drifted);
        if (auto fruitless = fruitlessDrift_.find(signature);
            fruitless == fruitlessDrift_.end() || fruitless->second <= 2) {
            followUps_.add(spawnGuarded([trigger = "drift:" + signature](ClassicEngine& self) {
                return self.reconcileMenuBar(trigger);
            }));
        }
    }
    previousDrift_ = drifted;
}

}  // namespace zorvel::classic
