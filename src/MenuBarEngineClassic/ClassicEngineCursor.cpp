#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "Runtime/Background.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::classic {

namespace {

constexpr double cursorDeadlineSeconds = 8.0;
constexpr auto inputGateTimeout = rt::seconds(30);

}  // namespace

void ClassicEngine::beginCursorSessionIfNeeded() {
    if (!cursorSession_) {
        const platform::DisplayId display = services_.screens->mainDisplayId();
        cursorSession_.emplace(services_.cursor->location(), now(), display, CursorBorrow(services_.cursor));
        diagnostics_.append("events.jsonl", {{"kind", "cursor-borrowed"}, {"display", display}});
    }
    // Counted from now: the drag's input is posted before the loop first gets to the task.
    cursorDeadlineAt_ = loop_.now() + rt::seconds(cursorDeadlineSeconds);
    cursorDeadline_.replace(spawnGuarded(&ClassicEngine::returnCursorByDeadline));
}

rt::Task<void> ClassicEngine::returnCursorByDeadline() {
    auto self = shared_from_this();
    // Input posted inline may already have carried the clock past the deadline: then it has passed.
    const rt::Duration left = cursorDeadlineAt_ - loop_.now();
    if (left > rt::Duration::zero()) {
        const rt::Slept slept = co_await rt::sleep(left);
        if (slept == rt::Slept::cancelled) co_return;
    }
    const bool cancelled = co_await rt::isCancelled();
    if (cancelled || !cursorSession_) co_return;
    diagnostics_.append("events.jsonl",
                        {{"kind", "cursor-returned-by-deadline"}, {"afterSeconds", cursorDeadlineSeconds}});
    endCursorSession();
}

void ClassicEngine::endCursorSession() {
    cursorDeadline_.cancel();
    if (!cursorSession_) return;
    CursorSession session = std::move(*cursorSession_);
    cursorSession_.reset();
    const double held = secondsSince(session.started);
    cursorBorrowedMicros_ += static_cast<std::int64_t>(held * 1'000'000);

    // Whatever a drag left pressed is released, whatever happened to the drag.
    auto& events = *services_.events;
    const auto source = events.createSource(platform::EventSourceStateId::combinedSession);
    const auto at = services_.cursor->location().value_or(platform::Point{});
    if (auto up = events.createMouseEvent(source, platform::EventType::leftMouseUp, at,
                                          platform::MouseButton::left)) {
        up->flags = 0;
        up->clickState = 1;
        events.post(platform::EventTap::hid, *up);
    }
    if (auto keyUp = events.createKeyboardEvent(source, platform::keyCodes::command, false)) {
        keyUp->flags = 0;
        events.post(platform::EventTap::hid, *keyUp);
    }
    if (session.saved) services_.cursor->warp(*session.saved);
    session.borrow.giveBack();
    diagnostics_.append("events.jsonl",
                        {{"kind", "cursor-returned"}, {"heldMs", static_cast<std::int64_t>(held * 1000)}});
}

rt::Task<void> ClassicEngine::performDrag(platform::Point from, platform::Point to,
                                          MoveCoordinator::Gesture gesture) {
    auto self = shared_from_this();
    beginCursorSessionIfNeeded();
    auto report = std::make_shared<MoveCoordinator::DragReport>();
    std::function<void()> drag = [events = services_.events, cursor = services_.cursor, from, to, gesture,
                                  report] {
        *report = MoveCoordinator::commandDrag(*events, *cursor, from, to, gesture);
    };
    co_await synthesizeInput(drag);
    if (report->commandKeyDownAt) lastOwnKeyDown_ = report->commandKeyDownAt;
}

rt::Task<ClassicEngine::InputCheck> ClassicEngine::checkInputAfterDrag() {
    if (!cursorSession_) co_return InputCheck::quiet;
    auto self = shared_from_this();
    const double keyIdle = services_.inputActivity->secondsSinceLastEvent(
        platform::EventSourceStateId::combinedSession, platform::EventType::keyDown);
    std::optional<double> ownKeyIdle;
    if (lastOwnKeyDown_) ownKeyIdle = rt::toSeconds(loop_.now() - *lastOwnKeyDown_);
    if (!keyPressedWhileBorrowed(keyIdle, secondsSince(cursorSession_->started), ownKeyIdle)) {
        co_return InputCheck::quiet;
    }
    endCursorSession();
    const IdleWait idle = co_await waitForInputIdle();
    co_return idle == IdleWait::gaveUp ? InputCheck::gaveUp : InputCheck::waitedForIdle;
}

rt::Task<void> ClassicEngine::synthesizeInput(std::function<void()> work) {
    const bool acquired = co_await inputGate_.acquire(inputGateTimeout);
    try {
        co_await rt::background(work);
    } catch (...) {
        // A sequence that failed half-way still hands the gate on.
        if (acquired) inputGate_.signal();
        throw;
    }
    if (acquired) inputGate_.signal();
    // Work that fell due while the input was posted runs now, as it does while the main thread waits for a
    // worker; a loop that posts inline would otherwise hold it back until the run's next sleep.
    co_await rt::yield();
}

}  // namespace zorvel::classic
