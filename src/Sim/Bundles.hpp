#pragma once

#include <memory>

#include "Platform/Bundles.hpp"
#include "Sim/FileManager.hpp"

namespace sim {

// Bundles on the simulated Mac's disk, named by the Mac's own paths.
class Bundles final : public platform::Bundles {
public:
    explicit Bundles(std::shared_ptr<const FileManager> files) : files_(std::move(files)) {}

    std::optional<std::map<std::string, std::string>> infoEntries(const std::filesystem::path& bundle) const override;

private:
    std::shared_ptr<const FileManager> files_;
};

}  // namespace sim
