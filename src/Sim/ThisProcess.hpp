#pragma once

#include "Platform/FileLocations.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Sim/ThisProcessSpec.hpp"

namespace sim {

class World;

// This process as the simulated Mac runs it: its id, system version, bundle, arguments and environment, and
// its home, which is the world's file root.
class ThisProcess final : public platform::ProcessInfo,
                          public platform::MainBundle,
                          public platform::FileLocations {
public:
    ThisProcess(World& world, ThisProcessSpec blueprint);

    const ThisProcessSpec& blueprint() const { return spec_; }

    // platform::ProcessInfo
    platform::ProcessId processIdentifier() const override;
    std::string processName() const override;
    platform::OperatingSystemVersion operatingSystemVersion() const override;
    std::string operatingSystemVersionString() const override;
    std::vector<std::string> arguments() const override;
    std::map<std::string, std::string> environment() const override;

    // platform::MainBundle
    std::filesystem::path bundlePath() const override;
    std::optional<std::string> bundleIdentifier() const override;
    std::optional<std::string> infoValue(const std::string& key) const override;

    // platform::FileLocations
    std::filesystem::path homeDirectory() const override;
    std::filesystem::path applicationSupportDirectory() const override;

private:
    World& world_;
    ThisProcessSpec spec_;
};

}  // namespace sim
