#pragma once

#include "Sim/FilePanels.hpp"

namespace simdesktop {

// The person at the desktop answers the simulated Mac's save and open panels with a file dialog that stays
// inside the simulated home and offers only the panel's kinds of files: a sheet on the window the panel hangs
// from (modal to that window), otherwise modal to the whole app.
sim::FilePanels::Person fileDialogs();

}  // namespace simdesktop
