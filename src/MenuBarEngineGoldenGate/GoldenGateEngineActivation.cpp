#include "MenuBarEngine/ClickForwarder.hpp"
#include "MenuBarEngine/HiddenMenuBar.hpp"
#include "MenuBarEngine/NotchSpans.hpp"
#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::goldengate {

namespace {

// After a reveal the item is looked for twice, this long apart.
constexpr rt::Duration revealWaits[] = {rt::seconds(0.35), rt::seconds(0.4)};
// How often a click held back by a run looks whether the run is over, and for how long at most.
constexpr auto runLookEvery = rt::seconds(0.1);
constexpr auto runWaitLimit = rt::seconds(120);

}  // namespace

rt::Task<bool> GoldenGateEngine::isDrawn(platform::Rect frame) {
    auto self = shared_from_this();
    // The agent lays cells out under the camera housing too, where nothing can be clicked.
    if (NotchSpans::of(*services_.screens).obscures(frame)) co_return false;
    const auto snapshot = co_await readBars();
    if (snapshot) {
        for (const auto& screen : screenFrames())
            if (screen.minX() <= frame.midX() && frame.midX() < screen.maxX())
                co_return snapshot->drawsOnDisplay(frame.midX(), screen.minX(), screen.maxX());
    }
    // Without a readable bar, an item is taken to be drawn while everything is revealed, or when it sits right
    // of where the hidden lane ends.
    if (isRevealed_) co_return true;
    const auto boundary = separators_.restingHiddenBoundaryX();
    co_return !boundary || *boundary < frame.midX();
}

rt::Task<void> GoldenGateEngine::click(MenuBarItemID id, platform::Rect frame, bool wasTucked, bool menuBarCameBack,
                                       ClickKind kind) {
    auto self = shared_from_this();
    diagnostics_.recordActivationClick(id, frame, wasTucked, menuBarCameBack);
    std::function<void()> work = [events = services_.events, cursor = services_.cursor,
                                  at = platform::Point{frame.midX(), frame.midY()},
                                  button = ClickForwarder::buttonKind(kind)] {
        ClickForwarder::click(*events, *cursor, at, button);
    };
    co_await input_->run(work);
}

rt::Task<bool> GoldenGateEngine::waitForRunsBeforeClicking(MenuBarItemID id) {
    auto self = shared_from_this();
    if (!isRearranging()) co_return false;
    // The run keeps a reveal asked for meanwhile past its end, so the item is still drawn when the click comes.
    const auto lane = storedLayout_.section(id);
    const bool reveal = lane && *lane != Section::shown;
    if (reveal) co_await setHiddenRevealed(true, *lane == Section::alwaysHidden, "activate", false);
    const auto deadline = loop_.now() + runWaitLimit;
    while (isRearranging() && loop_.now() < deadline) {
        const auto slept = co_await rt::sleep(runLookEvery);
        if (slept == rt::Slept::cancelled) break;
    }
    co_return reveal;
}

rt::Task<void> GoldenGateEngine::activate(MenuBarItemID id, ClickKind kind) {
    auto self = shared_from_this();
    if (!lastFrames_.contains(id)) throw EngineError::itemNotFound();
    // As a person's click would, it waits for a run dragging on the bar to give the cursor back.
    const bool revealedForTheRun = co_await waitForRunsBeforeClicking(id);
    co_await refresh();
    auto found = lastFrames_.find(id);
    if (found == lastFrames_.end()) throw EngineError::itemNotFound();
    const platform::Rect frame = found->second;

    const bool menuBarCameBack = co_await bringBackHiddenMenuBar(
        services_.screens, services_.events, services_.cursor, separators_.icon(), frame.midX(),
        [input = input_.get()](std::function<void()> events) { return input->run(std::move(events)); });

    if (co_await isDrawn(frame)) {
        co_await click(id, frame, revealedForTheRun, menuBarCameBack, kind);
        co_return;
    }
    const bool alwaysHidden = storedLayout_.section(id) == Section::alwaysHidden;
    co_await setHiddenRevealed(true, alwaysHidden, "activate", false);
    for (auto wait : revealWaits) {
        co_await rt::sleep(wait);
        co_await refresh();
        auto after = lastFrames_.find(id);
        if (after == lastFrames_.end()) continue;
        const platform::Rect newest = after->second;
        if (co_await isDrawn(newest)) {
            co_await click(id, newest, true, menuBarCameBack, kind);
            co_return;
        }
    }
    diagnostics_.recordActivationGaveUp(id);
    throw EngineError::itemNotFound();
}

}  // namespace zorvel::goldengate
