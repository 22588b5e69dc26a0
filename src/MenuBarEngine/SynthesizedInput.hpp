#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "MenuBarEngine/CursorBorrow.hpp"
#include "MenuBarEngine/Diagnostics.hpp"
#include "MenuBarEngine/EngineServices.hpp"
#include "MenuBarEngine/MoveCoordinator.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/Semaphore.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/TaskSlot.hpp"

namespace zorvel {

// An engine's synthesized input. Every sequence of events (a drag, a click, the nudges that bring back a
// hidden menu bar) runs off the main loop, one at a time, so that two never interleave. Drags borrow the
// person's cursor: hidden and detached from the mouse from the first drag of a session until it ends, or until
// it has been held for 8 s; ending it releases whatever a drag left pressed and puts the cursor back where it
// was. Main loop only.
class SynthesizedInput : public std::enable_shared_from_this<SynthesizedInput> {
public:
    static constexpr double cursorDeadlineSeconds = 8;

    static std::shared_ptr<SynthesizedInput> make(const EngineServices& services, Diagnostics diagnostics);

    // Borrows the cursor unless a session is open, and gives the session another 8 s.
    void beginCursorSessionIfNeeded();
    // Gives a borrowed cursor back; nothing without a session.
    void endCursorSession();
    bool cursorBorrowed() const { return session_.has_value(); }
    // When the open session began.
    std::optional<rt::Date> sessionStarted() const;
    // Microseconds the cursor has been borrowed since the count was last reset.
    std::int64_t borrowedMicros() const { return borrowedMicros_; }
    void resetBorrowedMicros() { borrowedMicros_ = 0; }

    // When a drag last posted its own Command key-down: a check for the person's keys leaves it out.
    std::optional<rt::MonoTime> lastOwnKeyDown() const { return lastOwnKeyDown_; }

    // One Command-drag with the cursor borrowed.
    rt::Task<MoveCoordinator::DragReport> performDrag(platform::Point from, platform::Point to,
                                                      MoveCoordinator::Gesture gesture);
    // Any other sequence of events, through the same gate.
    rt::Task<void> run(std::function<void()> work);

private:
    explicit SynthesizedInput(const EngineServices& services, Diagnostics diagnostics);
    rt::Task<void> giveBackByDeadline();

    struct Session {
        std::optional<platform::Point> saved;
        rt::Date started;
        CursorBorrow borrow;
    };

    rt::MainLoop& loop_;
    std::shared_ptr<platform::Screens> screens_;
    std::shared_ptr<platform::Cursor> cursor_;
    std::shared_ptr<platform::Events> events_;
    Diagnostics diagnostics_;
    std::optional<Session> session_;
    rt::MonoTime deadlineAt_{};  // from the session's latest drag
    rt::TaskSlot deadline_;
    std::optional<rt::MonoTime> lastOwnKeyDown_;
    std::int64_t borrowedMicros_ = 0;
    rt::Semaphore gate_{1};
};

}  // namespace zorvel
