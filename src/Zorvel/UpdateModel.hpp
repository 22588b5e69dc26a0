#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ZorvelCore/Settings.hpp"
#include "ZorvelCore/UpdateStatus.hpp"

namespace zorvel {

// What the update side of the app uses of the app model: the settings, the published update state and the
// hooks through which the Settings panes reach the updater. The app model implements it; tests hand the
// update side a stand-in. Main loop only.
class UpdateModel {
public:
    virtual ~UpdateModel() = default;

    virtual const Settings& settings() const = 0;
    // Stored (and told to observers) only when it differs from the one held.
    virtual void setUpdateStatus(UpdateStatus status) = 0;
    virtual std::optional<bool> automaticUpdateChecks() const = 0;
    // Calls the automatic-checks hook when both the old and the new value are known and differ.
    virtual void setAutomaticUpdateChecks(std::optional<bool> checks) = 0;
    virtual void setPendingSettingsPane(std::optional<std::string> pane) = 0;

    virtual void setOnCheckForUpdatesNow(std::function<void()> hook) = 0;
    virtual void setOnInstallUpdate(std::function<void()> hook) = 0;
    virtual void setOnAutomaticUpdateChecksChanged(std::function<void(bool)> hook) = 0;
    virtual void setOnDownloadUpdatesAutomaticallyChanged(std::function<void(bool)> hook) = 0;
};

}  // namespace zorvel
