#include "MenuBarEngine/CompetingManager.hpp"
#include "MenuBarEngine/NotchSpans.hpp"
#include "MenuBarEngine/Placeholders.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "Runtime/Background.hpp"

namespace zorvel::goldengate {

namespace {

// The bar counts as calm this long after a reveal or tuck, an application's launch or quit, and a display
// change.
constexpr double calmAfterReveal = 4;
constexpr double calmAfterChurn = 12;
constexpr double calmAfterDisplayChange = 15;

}  // namespace

GoldenGateEngine::Boundaries GoldenGateEngine::laneBoundaries() const {
    Boundaries boundaries{separators_.restingHiddenBoundaryX(), separators_.restingAlwaysBoundaryX(),
                          separators_.separatorsAreOrdered()};
    // A lengthened chain keeps its right edge and moves its left end, and everything left of it, further left:
    // where the lanes end now, not where they end at rest, tells an unplaced item's lane while tucked.
    auto extra = [&](const std::vector<GoldenGateSeparators::Item>& chain) {
        double length = 0;
        const auto rest = separators_.rest(chain);
        for (std::size_t i = 0; i < chain.size(); ++i) length += chain[i]->length() - rest[i];
        return length;
    };
    const double hiddenExtra = extra(separators_.hiddenChain());
    if (boundaries.hidden) *boundaries.hidden -= hiddenExtra;
    if (boundaries.always) *boundaries.always -= hiddenExtra + extra(separators_.alwaysChain());
    return boundaries;
}

Section GoldenGateEngine::laneOf(const platform::Rect& frame, const Boundaries& boundaries) {
    const double middle = frame.midX();
    if (!boundaries.hidden) return middle <= 0 ? Section::hidden : Section::shown;
    if (middle > *boundaries.hidden) return Section::shown;
    if (boundaries.always && boundaries.ordered && middle < *boundaries.always) return Section::alwaysHidden;
    return Section::hidden;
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
        MenuBarItem item;
        item.id = discovered.id();
        item.pid = discovered.pid;
        item.appName = discovered.appName;
        item.frame = discovered.frame;
        item.appIcon = appIcons_.iconOf(discovered.pid);
        item.section = storedLayout_.section(item.id).value_or(laneOf(discovered.frame, boundaries));
        item.isNotchObscured = notch.obscures(discovered.frame);
        item.isUnmovable = unmovable_.contains(item.id);
        frames[item.id] = discovered.frame;
        items.push_back(std::move(item));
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

    if (isCalm() && keepHouse(items, boundaries)) {
        lastItems_ = items;
        if (onLayoutChanged_) onLayoutChanged_(storedLayout_);
    }
    if (!reconcileInFlight_) itemsStream_.yield(lastItems_);
    lastScanAt_ = now();
    writeDiagnostics("diagnostics.json", "scan");
}

}  // namespace zorvel::goldengate
