#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"

namespace zorvel::goldengate {

namespace {

constexpr int driftRunsAllowed = 3;
// Drift seen this soon after a reveal changed is the bar still moving.
constexpr double revealDriftAfter = 1.5;

void unite(VerifiedDrift& into, const VerifiedDrift& drift) {
    into.misplaced.insert(drift.misplaced.begin(), drift.misplaced.end());
    into.outOfOrder.insert(drift.outOfOrder.begin(), drift.outOfOrder.end());
    into.drawnShown.insert(drift.drawnShown.begin(), drift.drawnShown.end());
}

}  // namespace

std::optional<VerifiedDrift> GoldenGateEngine::agreedDrift(const BarSnapshot& snapshot,
                                                           const platform::Rect& display, Mode mode,
                                                           const DriftCheck::Lanes& lanes) const {
    const auto bars = currentBars(snapshot, display);
    if (bars.empty()) return std::nullopt;
    std::optional<VerifiedDrift> agreed;
    for (const auto& bar : bars) {
        auto drift = DriftCheck::check(bar, ownBundleIdentifier(), !separators_.iconHidden(), mode, lanes);
        if (!drift || (agreed && !(*agreed == *drift))) return std::nullopt;
        agreed = std::move(drift);
    }
    return agreed;
}

std::optional<VerifiedDrift> GoldenGateEngine::verifiedDrift(const std::optional<BarSnapshot>& snapshot,
                                                             const ItemList& items) const {
    if (!snapshot || chainSplitSeen_) return std::nullopt;
    const Mode mode = separators_.mode();
    const auto lanes = DriftCheck::lanes(storedLayout_);
    const auto screens = services_.screens->screens();
    std::optional<VerifiedDrift> united;
    std::size_t agreeing = 0;
    for (const auto& screen : screens) {
        auto drift = agreedDrift(*snapshot, screen.frame, mode, lanes);
        if (!drift) continue;
        ++agreeing;
        if (!united) united.emplace();
        unite(*united, *drift);
    }
    if (!united) return std::nullopt;
    // Tucked, only the shown lane is drawn: a live application wanted there that no display draws has been
    // pushed into a hidden lane.
    if (mode == Mode::tucked && agreeing == screens.size()) {
        std::set<std::string> live;
        for (const auto& item : items)
            if (!item.isDormant && item.frame.width() > 0) live.insert(item.id.bundleID);
        if (auto shown = lanes.order.find(Section::shown); shown != lanes.order.end())
            for (const auto& bundle : shown->second)
                if (live.contains(bundle) && !united->drawnShown.contains(bundle))
                    united->misplaced.insert(bundle);
    }
    return united;
}

void GoldenGateEngine::note(const VerifiedDrift& drift) {
    std::set<std::string> drifted = drift.misplaced;
    drifted.insert(drift.outOfOrder.begin(), drift.outOfOrder.end());
    for (const auto& bundle : drifted) {
        // Each drift run counts once per application: the first drift seen after it.
        if (!driftTried_.erase(bundle)) continue;
        if (++driftAttempts_[bundle] == driftRunsAllowed)
            diagnostics_.append(
                "reconcile-log.jsonl",
                {{"kind", "drift-given-up"},
                 {"items", bundle},
                 {"reason",
                  "still out of place after 3 runs; waiting for an app, display or layout change"}});
    }
    if (separators_.mode() != Mode::tucked && secondsSince(lastRevealChange_) > revealDriftAfter)
        revealDrift_ = drifted;
}

bool GoldenGateEngine::driftGivenUp(const std::string& bundle) const {
    auto tried = driftAttempts_.find(bundle);
    return tried != driftAttempts_.end() && tried->second >= driftRunsAllowed;
}

void GoldenGateEngine::forgetDrift() {
    driftTried_.clear();
    driftAttempts_.clear();
    revealDrift_.clear();
}

}  // namespace zorvel::goldengate
