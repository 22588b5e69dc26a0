#include "Sim/ThisProcess.hpp"

#include "Runtime/FalseWarnings.hpp"
#include "Sim/World.hpp"

namespace sim {

std::string ThisProcessSpec::osVersionString() const {
    auto number = std::to_string(osVersion.majorVersion) + "." + std::to_string(osVersion.minorVersion);
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    if (osVersion.patchVersion != 0) number += "." + std::to_string(osVersion.patchVersion);
    RT_GCC_FALSE_WARNING_ON
    return "Version " + number + " (Build " + osBuild + ")";
}

ThisProcess::ThisProcess(World& world, ThisProcessSpec blueprint) : world_(world), spec_(std::move(blueprint)) {}

platform::ProcessId ThisProcess::processIdentifier() const { return world_.applications().thisProcess(); }
std::string ThisProcess::processName() const { return spec_.name; }
platform::OperatingSystemVersion ThisProcess::operatingSystemVersion() const { return spec_.osVersion; }
std::string ThisProcess::operatingSystemVersionString() const { return spec_.osVersionString(); }
std::vector<std::string> ThisProcess::arguments() const { return spec_.arguments; }
std::map<std::string, std::string> ThisProcess::environment() const { return spec_.environment; }

std::filesystem::path ThisProcess::bundlePath() const {
    auto app = world_.applications().application(spec_.bundleIdentifier);
    return app ? app->bundlePath : std::filesystem::path();
}

std::optional<std::string> ThisProcess::bundleIdentifier() const { return spec_.bundleIdentifier; }

std::optional<std::string> ThisProcess::infoValue(const std::string& key) const {
    if (key == "CFBundleIdentifier") return spec_.bundleIdentifier;
    if (key == "CFBundleName") return spec_.name;
    auto it = spec_.info.find(key);
    if (it == spec_.info.end()) return std::nullopt;
    return it->second;
}

std::filesystem::path ThisProcess::homeDirectory() const { return world_.fileRoot(); }

std::filesystem::path ThisProcess::applicationSupportDirectory() const {
    return world_.fileRoot() / "Library" / "Application Support";
}

}  // namespace sim
