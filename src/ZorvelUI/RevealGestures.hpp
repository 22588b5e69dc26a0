#pragma once

namespace zorvel {

// Reveals the hidden lanes when the pointer hovers over or scrolls on the menu bar. The app model makes one
// with no monitors installed and keeps it in step with the settings.
class RevealGestures {
public:
    virtual ~RevealGestures() = default;
    // Installs or removes the system-wide mouse-moved (hover) and scroll-wheel (scroll) monitors to match.
    virtual void update(bool hover, bool scroll) = 0;
};

}  // namespace zorvel
