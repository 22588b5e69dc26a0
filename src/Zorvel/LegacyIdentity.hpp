#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/ApplicationPreferences.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/ProcessLauncher.hpp"
#include "Platform/RunningApplications.hpp"
#include "Runtime/MainLoop.hpp"

namespace zorvel {

// Carries the app's earlier identity over once per installation: copies its preferences, and once resets its
// privacy permissions in the background and quits System Settings, so that it lists the current identity
// when it next opens.
class LegacyIdentity {
public:
    using Record = std::function<void(const std::string& kind, std::map<std::string, std::string> fields)>;

    static constexpr const char* carriedOverFlag = "carriedOverLegacyDefaults";
    static constexpr const char* clearedFlag = "clearedLegacyPermissions";

    struct Services {
        std::shared_ptr<platform::ApplicationPreferences> preferences;
        std::shared_ptr<platform::MainBundle> mainBundle;
        std::shared_ptr<platform::ProcessLauncher> processes;
        std::shared_ptr<platform::RunningApplications> runningApplications;
        // Runs work on a utility-priority worker.
        std::function<void(std::function<void()>)> background;
    };

    explicit LegacyIdentity(Services services) : services_(std::move(services)) {}

    void adopt(const std::vector<std::string>& identifiers, Record record);
    void carryOverDefaults(const std::string& identifier);
    void clearPermissions(const std::string& identifier, const Record& record);
    void quitSystemSettings(const Record& record);

private:
    std::string currentIdentity() const;
    bool flag(const char* name) const;

    Services services_;
};

}  // namespace zorvel
