#include "SimDesktop/DefaultHome.hpp"

#include <cstdlib>

namespace simdesktop {

std::filesystem::path defaultHome() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "zorvel-sim-home";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "zorvel-sim-home";
}

}  // namespace simdesktop
