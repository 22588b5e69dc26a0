#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "Platform/MainBundle.hpp"

namespace sim {

// This app's bundle as the simulated Mac names it: the Mac's own path ("/Applications/Zorvel.app"), its home
// folder being the root of the Mac's paths. A test or the desktop can start the copy from elsewhere
// ("/Downloads/Zorvel.app").
class ThisBundle final : public platform::MainBundle {
public:
    // `inner` gives the identifier and the information entries; its bundle path is a real one under `root`.
    ThisBundle(std::shared_ptr<platform::MainBundle> inner, std::filesystem::path root);

    void setBundlePath(std::filesystem::path path) { path_ = std::move(path); }

    std::filesystem::path bundlePath() const override;
    std::optional<std::string> bundleIdentifier() const override { return inner_->bundleIdentifier(); }
    std::optional<std::string> infoValue(const std::string& key) const override { return inner_->infoValue(key); }

private:
    std::shared_ptr<platform::MainBundle> inner_;
    std::filesystem::path root_;
    std::optional<std::filesystem::path> path_;
};

}  // namespace sim
