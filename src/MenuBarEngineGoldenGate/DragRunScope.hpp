#pragma once

#include <optional>

#include "MenuBarEngine/BarGeometry.hpp"
#include "MenuBarEngine/SynthesizedInput.hpp"
#include "Runtime/Time.hpp"

namespace zorvel::goldengate {

// Seating and reorder runs drag only after this much quiet input. They hold publication back, so input that
// never stops must not hold them for ever: they give up waiting after the limit.
inline constexpr double quietBeforeDragRun = 1.5;
inline constexpr auto dragRunIdleWaitLimit = rt::seconds(30);

// Whatever way a seating or reorder run ends, it gives the cursor back (button and Command key up), puts the
// spacers' draggable state and the run's bar picture away, and lets publication and other runs go on.
class DragRunScope {
public:
    struct Flags {
        bool& inFlight;
        bool& draggable;
        bool& tuckedRun;
        bool& shownLaneRun;
        std::optional<BarGeometry>& live;
    };
    DragRunScope(Flags flags, SynthesizedInput& input) : flags_(flags), input_(input) {
        flags_.inFlight = true;
    }
    DragRunScope(const DragRunScope&) = delete;
    DragRunScope& operator=(const DragRunScope&) = delete;
    ~DragRunScope() {
        if (!ended_) end();
    }
    void end() {
        ended_ = true;
        input_.endCursorSession();
        flags_.draggable = false;
        flags_.tuckedRun = false;
        flags_.shownLaneRun = false;
        flags_.live.reset();
        flags_.inFlight = false;
    }

private:
    Flags flags_;
    SynthesizedInput& input_;
    bool ended_ = false;
};

}  // namespace zorvel::goldengate
