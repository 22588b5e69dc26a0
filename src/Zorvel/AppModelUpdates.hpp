#pragma once

#include <memory>

#include "ZorvelUI/AppModel.hpp"
#include "Zorvel/UpdateModel.hpp"

namespace zorvel {

// The app model as the update side uses it.
class AppModelUpdates final : public UpdateModel {
public:
    explicit AppModelUpdates(std::shared_ptr<AppModel> model) : model_(std::move(model)) {}

    const Settings& settings() const override { return model_->settings(); }
    void setUpdateStatus(UpdateStatus status) override { model_->setUpdateStatus(std::move(status)); }
    std::optional<bool> automaticUpdateChecks() const override { return model_->automaticUpdateChecks(); }
    void setAutomaticUpdateChecks(std::optional<bool> checks) override { model_->setAutomaticUpdateChecks(checks); }
    void setPendingSettingsPane(std::optional<std::string> pane) override {
        model_->setPendingSettingsPane(std::move(pane));
    }
    void setOnCheckForUpdatesNow(std::function<void()> hook) override {
        model_->onCheckForUpdatesNow = std::move(hook);
    }
    void setOnInstallUpdate(std::function<void()> hook) override { model_->onInstallUpdate = std::move(hook); }
    void setOnAutomaticUpdateChecksChanged(std::function<void(bool)> hook) override {
        model_->onAutomaticUpdateChecksChanged = std::move(hook);
    }
    void setOnDownloadUpdatesAutomaticallyChanged(std::function<void(bool)> hook) override {
        model_->onDownloadUpdatesAutomaticallyChanged = std::move(hook);
    }

private:
    std::shared_ptr<AppModel> model_;
};

}  // namespace zorvel
