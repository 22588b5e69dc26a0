#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Zorvel/UpdateModel.hpp"

namespace shelltest {

// The app model as the update side sees it: it keeps what it is given and, like the real one, stores a status
// only when it differs and echoes the automatic-checks switch only between two known values.
class FakeUpdateModel final : public zorvel::UpdateModel {
public:
    zorvel::Settings settingsValue;
    std::vector<zorvel::UpdateStatus> statuses;
    std::optional<bool> checks;
    std::optional<std::string> pane;
    std::function<void()> checkNow, install;
    std::function<void(bool)> checksChanged, downloadsChanged;

    const zorvel::UpdateStatus& status() const { return statuses.back(); }

    const zorvel::Settings& settings() const override { return settingsValue; }
    void setUpdateStatus(zorvel::UpdateStatus value) override {
        if (statuses.empty() || statuses.back() != value) statuses.push_back(std::move(value));
    }
    std::optional<bool> automaticUpdateChecks() const override { return checks; }
    void setAutomaticUpdateChecks(std::optional<bool> value) override {
        auto old = checks;
        checks = value;
        if (old && value && *old != *value && checksChanged) checksChanged(*value);
    }
    void setPendingSettingsPane(std::optional<std::string> value) override { pane = std::move(value); }
    void setOnCheckForUpdatesNow(std::function<void()> hook) override { checkNow = std::move(hook); }
    void setOnInstallUpdate(std::function<void()> hook) override { install = std::move(hook); }
    void setOnAutomaticUpdateChecksChanged(std::function<void(bool)> hook) override { checksChanged = std::move(hook); }
    void setOnDownloadUpdatesAutomaticallyChanged(std::function<void(bool)> hook) override {
        downloadsChanged = std::move(hook);
    }
};

}  // namespace shelltest
