#pragma once

namespace zorvel {

// The update window as the update driver uses it: made once and kept, shown and hidden; every request to
// close it goes through its session, never straight to a hide. Main loop only.
class UpdateWindow {
public:
    virtual ~UpdateWindow() = default;
    virtual bool isVisible() const = 0;
    // Makes the window on first use, brings it forward and makes the app active.
    virtual void show() = 0;
    // Hides it; the same window serves the next show.
    virtual void close() = 0;
};

}  // namespace zorvel
