#pragma once

#include <filesystem>
#include <mutex>

#include "Platform/ApplicationPreferences.hpp"
#include "Runtime/Json.hpp"

namespace sim {

// Preferences on the simulated Mac: one JSON file a domain in the home's "Library/Preferences", so they outlast
// the process like the real ones, with every value's kind kept (PreferenceFile). Any thread.
class ApplicationPreferences final : public platform::ApplicationPreferences {
public:
    explicit ApplicationPreferences(std::filesystem::path home) : folder_(home / "Library" / "Preferences") {}

    std::optional<std::vector<std::string>> keys(const std::string& application) const override;
    std::optional<platform::PreferenceValue> value(const std::string& application,
                                                   const std::string& key) const override;
    void setValue(const std::string& application, const std::string& key, platform::PreferenceValue value) override;
    bool copyValue(const std::string& key, const std::string& fromApplication,
                   const std::string& toApplication) override;

private:
    std::optional<rt::json::Value> domain(const std::string& application) const;
    void store(const std::string& application, const std::string& key, rt::json::Value encoded);
    std::filesystem::path fileOf(const std::string& application) const { return folder_ / (application + ".json"); }

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
};

}  // namespace sim
