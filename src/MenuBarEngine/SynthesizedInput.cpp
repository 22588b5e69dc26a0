#include "MenuBarEngine/SynthesizedInput.hpp"

#include "Runtime/Background.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/SpawnFor.hpp"

namespace zorvel {

namespace {

constexpr auto gateTimeout = rt::seconds(30);

}  // namespace

std::shared_ptr<SynthesizedInput> SynthesizedInput::make(const EngineServices& services, Diagnostics diagnostics) {
    return std::shared_ptr<SynthesizedInput>(new SynthesizedInput(services, std::move(diagnostics)));
}

SynthesizedInput::SynthesizedInput(const EngineServices& services, Diagnostics diagnostics)
    : loop_(services.loop),
      screens_(services.screens),
      cursor_(services.cursor),
      events_(services.events),
      diagnostics_(std::move(diagnostics)) {}

std::optional<rt::Date> SynthesizedInput::sessionStarted() const {
    return session_ ? std::optional(session_->started) : std::nullopt;
}

void SynthesizedInput::beginCursorSessionIfNeeded() {
    if (!session_) {
        const platform::DisplayId display = screens_->mainDisplayId();
        session_.emplace(Session{cursor_->location(), rt::Date::fromWallTime(loop_.wallNow()), CursorBorrow(cursor_)});
        diagnostics_.append("events.jsonl", {{"kind", "cursor-borrowed"}, {"display", display}});
    }
    // Counted from now: a drag's input is posted before the loop first gets to the deadline's task.
    deadlineAt_ = loop_.now() + rt::seconds(cursorDeadlineSeconds);
    deadline_.replace(rt::spawnFor(loop_, weak_from_this(), &SynthesizedInput::giveBackByDeadline));
}

rt::Task<void> SynthesizedInput::giveBackByDeadline() {
    auto self = shared_from_this();
    // Input posted inline may already have carried the clock past the deadline: then it has passed.
    const rt::Duration left = deadlineAt_ - loop_.now();
    if (left > rt::Duration::zero()) {
        const rt::Slept slept = co_await rt::sleep(left);
        if (slept == rt::Slept::cancelled) co_return;
    }
    const bool cancelled = co_await rt::isCancelled();
    if (cancelled || !session_) co_return;
    diagnostics_.append("events.jsonl", {{"kind", "cursor-returned-by-deadline"}, {"afterSeconds", cursorDeadlineSeconds}});
    endCursorSession();
}

void SynthesizedInput::endCursorSession() {
    deadline_.cancel();
    if (!session_) return;
    Session session = std::move(*session_);
    session_.reset();
    const double held = rt::Date::fromWallTime(loop_.wallNow()).sinceReference - session.started.sinceReference;
    borrowedMicros_ += static_cast<std::int64_t>(held * 1'000'000);

    // Whatever a drag left pressed is released, whatever happened to the drag.
    const auto source = events_->createSource(platform::EventSourceStateId::combinedSession);
    const auto at = cursor_->location().value_or(platform::Point{});
    if (auto up = events_->createMouseEvent(source, platform::EventType::leftMouseUp, at, platform::MouseButton::left)) {
        up->flags = 0;
        up->clickState = 1;
        events_->post(platform::EventTap::hid, *up);
    }
    if (auto keyUp = events_->createKeyboardEvent(source, platform::keyCodes::command, false)) {
        keyUp->flags = 0;
        events_->post(platform::EventTap::hid, *keyUp);
    }
    if (session.saved) cursor_->warp(*session.saved);
    session.borrow.giveBack();
    diagnostics_.append("events.jsonl",
                        {{"kind", "cursor-returned"}, {"heldMs", static_cast<std::int64_t>(held * 1000)}});
}

rt::Task<MoveCoordinator::DragReport> SynthesizedInput::performDrag(platform::Point from, platform::Point to,
                                                                    MoveCoordinator::Gesture gesture) {
    auto self = shared_from_this();
    beginCursorSessionIfNeeded();
    auto report = std::make_shared<MoveCoordinator::DragReport>();
    std::function<void()> drag = [events = events_, cursor = cursor_, from, to, gesture, report] {
        *report = MoveCoordinator::commandDrag(*events, *cursor, from, to, gesture);
    };
    co_await run(drag);
    if (report->commandKeyDownAt) lastOwnKeyDown_ = report->commandKeyDownAt;
    co_return *report;
}

rt::Task<void> SynthesizedInput::run(std::function<void()> work) {
    auto self = shared_from_this();
    const bool acquired = co_await gate_.acquire(gateTimeout);
    try {
        co_await rt::background(work);
    } catch (...) {
        // A sequence that failed half-way still hands the gate on.
        if (acquired) gate_.signal();
        throw;
    }
    if (acquired) gate_.signal();
    // Work that fell due while the input was posted runs now, as it does while the main thread waits for a
    // worker; a loop that posts inline would otherwise hold it back until the caller's next sleep.
    co_await rt::yield();
}

}  // namespace zorvel
