#include <algorithm>
#include <cmath>

#include "MenuBarEngine/IconRepairTarget.hpp"
#include "MenuBarEngine/InputIdle.hpp"
#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "MenuBarEngineGoldenGate/DragRunScope.hpp"
#include "MenuBarEngineGoldenGate/DrawnBar.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "MenuBarEngineGoldenGate/SpacerSeating.hpp"
#include "Runtime/MainThread.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/SpawnFor.hpp"
#include "Runtime/SpawnTurns.hpp"

namespace zorvel::goldengate {

namespace {

constexpr auto widthsWithin = rt::seconds(1.5);
constexpr auto widthsLookEvery = rt::seconds(0.05);
constexpr int cyclesPerRun = 12;
constexpr std::int64_t iconDragsPerRun = 2;
constexpr auto afterIconDrag = rt::seconds(0.2);
constexpr auto tookWithin = rt::seconds(1.5);
constexpr auto tookLookEvery = rt::seconds(0.1);
constexpr double tookDistance = 6;
constexpr auto afterSpacerDrag = rt::seconds(0.15);
constexpr double nearDistance = 120;
constexpr auto settleLookEvery = rt::seconds(0.12);
constexpr auto settleWithin = rt::seconds(1.2);
constexpr auto afterSettling = rt::seconds(0.3);
constexpr int retriesAllowed = 3;
constexpr auto retryAfter = rt::seconds(12);
constexpr auto reorderingLookEvery = rt::seconds(1);
constexpr auto reseatAfterIconShown = rt::seconds(0.4);
// The watchdog leaves a freshly shown icon alone this long while the bar seats it.
constexpr double iconShownQuiet = 3;
constexpr int selfHealsAllowed = 2;
constexpr auto selfHealAfter = rt::seconds(2);
constexpr double selfHealQuietAfterDisplayChange = 5;
constexpr auto selfHealLookEvery = rt::seconds(1);
// The spacers stand at their draggable lengths once each is drawn at least this much wider than the padding.
double draggableWidthFloor(double padding) {
    return padding + std::max(24 - padding, 12.0) - 1;
}

rt::json::Value skipped(const std::string& what, double fromX, double toX) {
    return {{"what", what}, {"fromX", fromX}, {"toX", toX}, {"skipped", notOnDrawnBar}};
}

std::optional<double> drawnMidX(const GoldenGateSeparators::Item& item) {
    auto frame = StatusItemGeometry::windowFrame(*item);
    if (!frame || frame->width() <= 0) return std::nullopt;
    return frame->midX();
}

}  // namespace

std::shared_ptr<platform::StatusItem> GoldenGateEngine::spacerItem(std::string_view name) const {
    for (const auto& [label, spacer] : separators_.labelledSpacers())
        if (label == name) return spacer;
    return nullptr;
}

void GoldenGateEngine::revealAllForDragging() {
    verifyTask_.cancel();
    separators_.showEverything();
    if (spacersDraggable_)
        for (const auto& spacer : separators_.spacers()) separators_.setDraggable(spacer, true);
}

rt::Task<void> GoldenGateEngine::waitForSpacerFramesToSettle() {
    auto self = shared_from_this();
    auto frames = [&] {
        std::vector<std::optional<platform::Rect>> all;
        for (const auto& spacer : separators_.spacers())
            all.push_back(StatusItemGeometry::windowFrame(*spacer));
        return all;
    };
    const auto deadline = loop_.now() + settleWithin;
    auto last = frames();
    while (loop_.now() < deadline) {
        if (co_await rt::sleep(settleLookEvery) == rt::Slept::cancelled) co_return;
        auto now = frames();
        if (now == last) co_return;
        last = std::move(now);
    }
}

rt::Task<void> GoldenGateEngine::waitForSpacerWidths(bool draggable) {
    auto self = shared_from_this();
    const double floor = draggableWidthFloor(separators_.itemPadding());
    const auto spacers = draggedSpacers();
    auto ready = [&] {
        return std::ranges::all_of(spacers, [&](const GoldenGateSeparators::Item& spacer) {
            auto frame = StatusItemGeometry::windowFrame(*spacer);
            return frame && (draggable ? frame->width() >= floor : frame->width() < floor);
        });
    };
    const auto deadline = loop_.now() + widthsWithin;
    while (!ready() && loop_.now() < deadline) {
        const auto slept = co_await rt::sleep(widthsLookEvery);
        if (slept == rt::Slept::cancelled) co_return;
    }
}

std::vector<GoldenGateSeparators::Item> GoldenGateEngine::draggedSpacers() const {
    return tuckedRun_ ? separators_.hiddenChain() : separators_.spacers();
}

bool GoldenGateEngine::revealHiddenLaneForDragging() {
    const auto plans = currentPlans();
    if (!plans || !separators_.chainsAreWhole() || !separators_.iconIsSafelyRightmost()) return false;
    verifyTask_.cancel();
    separators_.apply(Mode::revealHidden, {}, plans->always.lengths);
    if (separators_.mode() != Mode::revealHidden) return false;
    for (const auto& spacer : separators_.hiddenChain()) separators_.setDraggable(spacer, true);
    return true;
}

rt::Task<void> GoldenGateEngine::revealSpacersForDragging() {
    auto self = shared_from_this();
    rehideTask_.cancel();
    spacersDraggable_ = true;
    if (tuckedRun_) tuckedRun_ = revealHiddenLaneForDragging();
    if (!tuckedRun_) revealAllForDragging();
    co_await waitForSpacerWidths(true);
}

rt::Task<void> GoldenGateEngine::restSpacersAfterDragging() {
    auto self = shared_from_this();
    input_->endCursorSession();
    spacersDraggable_ = false;
    const auto spacers = draggedSpacers();
    separators_.set(spacers, separators_.rest(spacers));
    co_await waitForSpacerWidths(false);
    co_await waitForSpacerFramesToSettle();
    co_await rt::sleep(afterSettling);
}

rt::Task<void> GoldenGateEngine::seatSpacers(std::string trigger, bool force) {
    auto self = shared_from_this();
    auto log = [&](rt::json::Value record) {
        record["kind"] = "seat-spacers";
        record["trigger"] = trigger;
        diagnostics_.append("reconcile-log.jsonl", std::move(record));
    };
    if (reconcileInFlight_ || runningUnderTests(*services_.processInfo)) {
        log({{"action", "none: another run is in flight"}});
        co_return;
    }
    if (!services_.accessibility->isProcessTrusted()) {
        log({{"action", "none: no Accessibility"}});
        seatWhenTrusted_ = true;
        co_await setHiddenRevealed(false, false, "no-accessibility", false);
        co_return;
    }
    DragRunScope run(runFlags(), *input_);
    askedDuringRun_.reset();
    const rt::Date started = now();
    const IdleWait idle = co_await waitForQuietInput();
    if (idle == IdleWait::cancelled) co_return;
    if (idle == IdleWait::gaveUp) {
        log({{"action", "none: input never went idle"}});
        run.end();
        lastVerdict_ = "spacers unseated";
        scheduleSeatingRetry(trigger);
        co_return;
    }
    if (!force && separators_.chainsAreWhole() && separators_.iconIsSafelyRightmost()) {
        log({{"action", "none: already seated"}});
        co_return;
    }
    // A reveal held open when the run began stays open after it.
    const bool heldOpen = isRevealed_ && revealHeldOpen_;
    const bool includingAlwaysHidden = lastIncludingAlwaysHidden_;

    co_await revealSpacersForDragging();

    const auto outcome = co_await seatingCycles(started);

    co_await restSpacersAfterDragging();
    if (outcome.displaysChanged) {
        // The re-tuck that follows a display change puts the bar back as it is wanted.
        log({{"action", "stopped: the displays changed"}, {"moves", outcome.moves}});
        co_return;
    }

    bool chainsWhole = separators_.chainsAreWhole();
    if (outcome.judgedFromBar) {
        chainsWhole = outcome.seatedOnBar;
        if (chainsWhole) chainSplitSeen_ = false;
    }
    log({{"moves", outcome.moves},
         {"chainsWhole", chainsWhole},
         {"drawnBar", outcome.readBar ? std::string("read") : "not read: " + cellGeometryNilReason_},
         {"judgedFrom", outcome.judgedFromBar ? "bar" : "frames"},
         {"iconSafe", separators_.iconIsSafelyRightmost()},
         {"geometry", separators_.geometry()}});
    run.end();
    if (chainsWhole || (separators_.hiddenChainIsWhole() && separators_.iconIsSafelyRightmost())) {
        seatingRetries_ = 0;
        const bool kept = co_await keepRevealAskedDuringRun();
        if (!kept) co_await setHiddenRevealed(heldOpen, heldOpen && includingAlwaysHidden, "seated", heldOpen);
    } else {
        isRevealed_ = true;
        lastVerdict_ = "spacers unseated";
        scheduleSeatingRetry(trigger);
    }
}

rt::Task<GoldenGateEngine::SeatingOutcome> GoldenGateEngine::seatingCycles(rt::Date started) {
    auto self = shared_from_this();
    SeatingOutcome outcome;
    SpacerSeating::Attempts attempts;
    for (int cycle = 0; cycle < cyclesPerRun; ++cycle) {
        if (lastDisplayChange_.sinceReference > started.sinceReference) {
            outcome.displaysChanged = true;
            break;
        }
        co_await refresh();
        liveCellGeometry_ = co_await readCellGeometry();
        outcome.readBar = liveCellGeometry_.has_value();
        std::vector<double> others;
        auto collectOthers = [&](const BarGeometry& geometry) {
            others.clear();
            for (const auto& [id, frame] : geometry.frames)
                if (frame.width() > 0) others.push_back(frame.midX());
            if (!geometry.iconHidden) others.push_back(geometry.iconFrame.midX());
        };
        outcome.judgedFromBar = liveCellGeometry_ && liveCellGeometry_->spacers;
        if (outcome.judgedFromBar) {
            collectOthers(*liveCellGeometry_);
            outcome.seatedOnBar = liveCellGeometry_->iconSafelyRightmost &&
                                  SpacerSeating::seated(*liveCellGeometry_->spacers, others);
        }
        auto geometry = barGeometryAsRead();
        if (geometry && tuckedRun_) {
            geometry->spacers.reset();
            geometry->iconSafelyRightmost = true;
            geometry->separatorsOrdered = true;
        }
        if (!geometry || !geometry->spacers) break;
        const auto y = liveCellGeometry_ ? std::optional(liveCellGeometry_->hiddenSep.midY()) : barY();
        if (!y) break;

        if (!geometry->iconHidden && !geometry->iconSafelyRightmost &&
            attempts["icon-rightmost"] < iconDragsPerRun) {
            std::vector<platform::Rect> ours;
            std::vector<platform::Rect> system;
            for (const auto& [id, frame] : geometry->frames)
                (id.isSystemPinned() ? system : ours).push_back(frame);
            const auto& s = *geometry->spacers;
            ours.insert(ours.end(), {s.hiddenWide, s.hiddenSep, s.hiddenFill, s.alwaysSep, s.alwaysFill});
            const double iconX = geometry->iconFrame.midX();
            if (auto target = iconRepairTarget(iconX, ours, system)) {
                ++attempts["icon-rightmost"];
                if (!onDrawnBar(*geometry, {"zorvel-icon", {iconX, *y}, {*target, *y}, std::nullopt, 1})) {
                    outcome.moves.push_back(skipped("zorvel-icon", iconX, *target));
                    continue;
                }
                outcome.moves.push_back({{"what", "zorvel-icon"}, {"fromX", iconX}, {"toX", *target}});
                co_await input_->performDrag({iconX, *y}, {*target, *y}, MoveCoordinator::Gesture::standard);
                co_await rt::sleep(afterIconDrag);
                continue;
            }
        }
        collectOthers(*geometry);
        auto drag = SpacerSeating::next(*geometry->spacers, others, *y, attempts);
        if (!drag) break;
        if (!onDrawnBar(*geometry, *drag)) {
            // A frame of a spacer the bar does not draw, or a drop beside one: counted, not dragged.
            outcome.moves.push_back(skipped(drag->label, drag->from.x, drag->to.x));
            continue;
        }
        const auto spacer = spacerItem(drag->label);
        const auto before = drawnMidX(spacer);
        const auto gesture = drag->attempt <= 1 ? MoveCoordinator::Gesture::standard
                                                : MoveCoordinator::Gesture::commandKeyGesture;
        co_await input_->performDrag(drag->from, drag->to, gesture);
        bool took = false;
        if (before) {
            const auto deadline = loop_.now() + tookWithin;
            while (true) {
                auto now = drawnMidX(spacer);
                if (now && std::abs(*now - *before) > tookDistance) {
                    took = true;
                    break;
                }
                if (loop_.now() >= deadline) break;
                if (co_await rt::sleep(tookLookEvery) == rt::Slept::cancelled) break;
            }
        }
        co_await rt::sleep(afterSpacerDrag);
        std::vector<double> near;
        auto consider = [&](double x) {
            if (std::abs(x - drag->to.x) < nearDistance) near.push_back(std::trunc(x));
        };
        for (double x : SpacerSeating::centers(*geometry->spacers)) consider(x);
        for (double x : others) consider(x);
        std::ranges::sort(near);
        const auto after = drawnMidX(spacer);
        outcome.moves.push_back(
            {{"what", drag->label},
             {"fromX", drag->from.x},
             {"toX", drag->to.x},
             {"took", took},
             {"near", near},
             {"geometry", liveCellGeometry_ ? std::string("drawn bar")
                                            : "window frames (" + cellGeometryNilReason_ + ")"},
             {"afterX",
              after ? rt::json::Value(static_cast<long long>(std::round(*after))) : rt::json::Value(-1)}});
    }
    co_return outcome;
}

void GoldenGateEngine::scheduleSeatingRetry(const std::string& after) {
    if (seatingRetries_ >= retriesAllowed) {
        diagnostics_.append(
            "reconcile-log.jsonl",
            {{"kind", "seat-retry-given-up"},
             {"reason", "three tries left the spacers unseated; waiting for a display, app or user change"}});
        return;
    }
    const int n = ++seatingRetries_;
    diagnostics_.append("reconcile-log.jsonl", {{"kind", "seat-retry"},
                                                {"try", n},
                                                {"after", after},
                                                {"action", n == 1 ? "seat again" : "full reconcile"}});
    seatingRetryTask_.replace(
        rt::spawnFor(loop_, retryAfter, weak_from_this(),
                     [n](GoldenGateEngine& e) -> rt::Task<void> { return e.retrySeating(n); }));
}

rt::Task<void> GoldenGateEngine::retrySeating(int attempt) {
    auto self = shared_from_this();
    if (reconcileInFlight_ || lastVerdict_ != "spacers unseated") co_return;
    if (attempt == 1) {
        co_await seatSpacers("unseated-retry", true);
        co_return;
    }
    // A reorder run does nothing while reordering is off (Settings open, Live Layout off): it waits for it.
    while (!reorderEnabled_) {
        const auto slept = co_await rt::sleep(reorderingLookEvery);
        if (slept == rt::Slept::cancelled || lastVerdict_ != "spacers unseated") co_return;
    }
    co_await runReconcile("unseated-retry", std::nullopt, true);
}

void GoldenGateEngine::selfHealAfterRefusal() {
    if (selfHealAttempts_ >= selfHealsAllowed) return;
    ++selfHealAttempts_;
    followUps_.add(rt::spawnTurns(loop_, selfHealAfter, weak_from_this(), &GoldenGateEngine::selfHealTurn));
}

rt::Task<std::optional<rt::Duration>> GoldenGateEngine::selfHealTurn() {
    if (secondsSince(lastDisplayChange_) < selfHealQuietAfterDisplayChange) co_return selfHealLookEvery;
    if (hidingRefused_) co_await seatSpacers("tuck-refused-self-heal", false);
    co_return std::nullopt;
}

void GoldenGateEngine::setIconVisible(bool visible) {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (visible == !separators_.iconHidden()) return;
    separators_.setIconHidden(!visible);
    if (!visible) return;
    watchdogStandDownUntil_ = rt::Date{now().sinceReference + iconShownQuiet};
    followUps_.add(
        rt::spawnFor(loop_, reseatAfterIconShown, weak_from_this(), &GoldenGateEngine::reseatShownIcon));
}

rt::Task<void> GoldenGateEngine::reseatShownIcon() {
    auto self = shared_from_this();
    if (!separators_.iconNeedsReseating()) co_return;
    diagnostics_.append("events.jsonl",
                        {{"kind", "icon-reseat-needed"}, {"geometry", separators_.geometry()}});
    co_await seatSpacers("icon-unhidden", false);
}

}  // namespace zorvel::goldengate
