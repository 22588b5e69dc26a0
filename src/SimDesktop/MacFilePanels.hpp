#pragma once

#include "Sim/FilePanels.hpp"
#include "SimDesktop/MacFilePanel.hpp"

namespace simdesktop {

class AppWindows;

// The person at the desktop answers the simulated Mac's save and open panels in the Mac's own panels: a sheet
// hanging from the top of the window it is for, which waits for it, or else a panel in the middle of the main
// display that every window of the app waits for. `base` gives the clock, calendar and application colours;
// the rest of each panel's setup comes from the panel shown.
sim::FilePanels::Person macFilePanels(AppWindows& windows, MacFilePanel::Setup base);

}  // namespace simdesktop
