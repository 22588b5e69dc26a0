#pragma once

#include <filesystem>

namespace simdesktop {

// The simulated Mac's home that the program uses without --home: $XDG_DATA_HOME/zorvel-sim-home, else
// ~/.local/share/zorvel-sim-home. The developer's feed server prepares the same one.
std::filesystem::path defaultHome();

}  // namespace simdesktop
