#pragma once

#include <filesystem>
#include <string>

namespace zorvel::InstallID {

// The install id of this installation: read from "install.json" in the data folder, or made (a new UUID, or
// the id an earlier beta left in "beta.json") and stored there atomically. When the file cannot be written,
// every call makes a new id. Never fails.
std::string value(const std::filesystem::path& dataFolder);

}  // namespace zorvel::InstallID
