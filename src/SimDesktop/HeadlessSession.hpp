#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Runtime/Task.hpp"

namespace simdesktop {

class DesktopApp;

// A short scripted session on a launched app, for a machine without a display: the launch tuck, a reveal
// and a re-hide from Zorvel's icon, a move into the hidden lane and the reconcile that carries it out.
// After each step it prints the drawn bar. Waits run on the app's loop.
class HeadlessSession {
public:
    using Print = std::function<void(const std::string&)>;

    // `app` outlives the session. With `playFor`, the session then lets the Mac run until that many seconds
    // have passed since it began (a scenario's script plays meanwhile) and prints the bar once more.
    static rt::Task<void> run(DesktopApp* app, Print print, std::optional<double> playFor = std::nullopt);
};

}  // namespace simdesktop
