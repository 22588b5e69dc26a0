#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace sim {

// A simulated application bundle keeps its information entries in "Contents/Info.json", one JSON object of
// strings; the simulated Mac reads it where a real one reads the bundle's property list. Paths are real ones.
namespace BundleInfoFile {

std::filesystem::path of(const std::filesystem::path& bundle);
// None when the bundle has no such file or it is not an object of strings.
std::optional<std::map<std::string, std::string>> read(const std::filesystem::path& bundle);
// Makes "Contents" as needed. Throws std::filesystem::filesystem_error.
void write(const std::filesystem::path& bundle, const std::map<std::string, std::string>& entries);

}  // namespace BundleInfoFile

}  // namespace sim
