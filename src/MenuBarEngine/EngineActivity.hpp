#pragma once

namespace zorvel {

// What a session that drives the app on a simulated Mac waits for, whichever engine runs.
class EngineActivity {
public:
    virtual ~EngineActivity() = default;
    // The tuck after launch has been made.
    virtual bool launchTuckDone() const = 0;
    // A run that drags, or waits for quiet input to drag, holds the bar.
    virtual bool runInFlight() const = 0;
};

}  // namespace zorvel
