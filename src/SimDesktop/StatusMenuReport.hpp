#pragma once

namespace simdesktop {

class DesktopApp;

// When the environment names a file in ZORVEL_STATUS_MENU_FILE, the program clicks its own icon on the simulated
// Mac once, a second after launching, and writes there how long the status menu took from that click to its
// first drawn frame (milliseconds), for the start-up probe: the first opening is the one that builds the views.
namespace StatusMenuReport {

inline constexpr const char* variable = "ZORVEL_STATUS_MENU_FILE";

// A no-op when the variable is not set.
void scheduleAfterLaunch(DesktopApp& app);

}  // namespace StatusMenuReport

}  // namespace simdesktop
