#pragma once

#include <filesystem>
#include <vector>

namespace zorvel::design {

// The files in the data folder that hold the person's setup: settings, layout, profiles and rules.
namespace SetupFiles {

// Those that exist now, in that order.
std::vector<std::filesystem::path> existing(const std::filesystem::path& dataFolder);

}  // namespace SetupFiles

}  // namespace zorvel::design
