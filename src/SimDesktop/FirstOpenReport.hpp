#pragma once

namespace simdesktop {

class DesktopApp;

// For the start-up probe: when the environment names a file in one of these variables, the program opens that
// window once, a second after launching, and writes there how long it took from the request to the window's
// first drawn frame (milliseconds). The first opening is the one that builds the window's views.
namespace FirstOpenReport {

// The status menu, opened by a click on Zorvel's icon on the simulated Mac.
inline constexpr const char* statusMenuVariable = "ZORVEL_STATUS_MENU_FILE";
// The Settings window.
inline constexpr const char* settingsVariable = "ZORVEL_SETTINGS_OPEN_FILE";

// A no-op when neither variable is set.
void scheduleAfterLaunch(DesktopApp& app);

}  // namespace FirstOpenReport

}  // namespace simdesktop
