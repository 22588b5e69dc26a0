#include "Updater/Relaunch.hpp"

namespace updater::Relaunch {

std::expected<void, std::string> start(platform::ProcessLauncher& processes, const std::filesystem::path& bundle) {
    return processes.start("/bin/sh", {"-c", script, bundle.string()});
}

}  // namespace updater::Relaunch
