#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "Platform/MainBundle.hpp"

namespace sim {

// This app's bundle as the simulated Mac names it: the Mac's own path ("/Applications/Zorvel.app"), its home
// folder being the root of the Mac's paths. A test or the desktop can start the copy from elsewhere
// ("/Downloads/Zorvel.app"). The information entries are the bundle folder's own (its "Contents/Info.json",
// which an update replaces), read once when the bundle is made, over the process's blueprint.
class ThisBundle final : public platform::MainBundle {
public:
    // `inner` gives the identifier and the information entries; its bundle path is a real one under `root`.
    ThisBundle(std::shared_ptr<platform::MainBundle> inner, std::filesystem::path root);

    void setBundlePath(std::filesystem::path path);

    std::filesystem::path bundlePath() const override;
    std::optional<std::string> bundleIdentifier() const override;
    std::optional<std::string> infoValue(const std::string& key) const override;

private:
    void readInfoFile();

    std::shared_ptr<platform::MainBundle> inner_;
    std::filesystem::path root_;
    std::optional<std::filesystem::path> path_;
    std::map<std::string, std::string> fileEntries_;
};

}  // namespace sim
