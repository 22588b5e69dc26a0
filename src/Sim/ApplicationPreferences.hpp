#pragma once

#include <filesystem>
#include <mutex>

#include "Platform/ApplicationPreferences.hpp"

namespace sim {

// Preferences on the simulated Mac: one JSON file a domain in the home's "Library/Preferences", so they outlast
// the process like the real ones. Any thread.
class ApplicationPreferences final : public platform::ApplicationPreferences {
public:
    explicit ApplicationPreferences(std::filesystem::path home) : folder_(home / "Library" / "Preferences") {}

    std::optional<std::vector<std::string>> keys(const std::string& application) const override;
    std::optional<rt::json::Value> value(const std::string& application, const std::string& key) const override;
    void setValue(const std::string& application, const std::string& key, rt::json::Value value) override;

private:
    std::optional<rt::json::Value> domain(const std::string& application) const;
    std::filesystem::path fileOf(const std::string& application) const { return folder_ / (application + ".json"); }

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
};

}  // namespace sim
