#pragma once

#include <memory>

#include "ZorvelUI/AppModel.hpp"
#include "Zorvel/AppModelUpdates.hpp"
#include "Zorvel/ShellModel.hpp"

namespace zorvel {

// The app model as the shell uses it.
class AppModelShell final : public ShellModel {
public:
    explicit AppModelShell(std::shared_ptr<AppModel> model) : model_(std::move(model)) {}

    rt::Task<void> start() override { return model_->start(); }
    const Settings& settings() const override { return model_->settings(); }
    const ProfileSet& profiles() const override { return model_->profiles(); }
    std::optional<std::string> pendingSettingsPane() const override { return model_->pendingSettingsPane(); }
    void setPendingSettingsPane(std::optional<std::string> pane) override {
        model_->setPendingSettingsPane(std::move(pane));
    }
    std::set<std::string> shortcutProblems() const override { return model_->shortcutProblems(); }
    void setShortcutProblems(std::set<std::string> problems) override {
        model_->setShortcutProblems(std::move(problems));
    }
    void setOnShortcutsChanged(std::function<void()> callback) override {
        model_->onShortcutsChanged = std::move(callback);
    }
    void setOnDockPresenceChanged(std::function<void(bool)> callback) override {
        model_->onDockPresenceChanged = std::move(callback);
    }
    void setOnReplayOnboarding(std::function<void()> callback) override {
        model_->onReplayOnboarding = std::move(callback);
    }
    std::function<void()> onReplayOnboarding() const override { return model_->onReplayOnboarding; }
    void toggleReveal() override { model_->toggleReveal(); }
    bool sortMyBar() override { return model_->sortMyBar(); }
    void switchToProfile(const rt::Uuid& id) override { model_->switchToProfile(id); }
    void activateItem(const std::string& stableKey) override { model_->activateItem(stableKey); }
    bool secondaryBarEnabled() const override { return model_->secondaryBarEnabled(); }
    void toggleSecondaryBar(bool includeAlwaysHidden) override { model_->toggleSecondaryBar(includeAlwaysHidden); }
    std::string menuStatusHotkey() const override { return model_->menuStatus().hotkey; }
    void declineMoveToApplications() override { model_->declineMoveToApplications(); }
    void flushStoresForTermination(double timeoutSeconds) override {
        model_->flushStoresForTermination(timeoutSeconds);
    }
    std::shared_ptr<UpdateModel> updateModel() override { return updates_; }

private:
    std::shared_ptr<AppModel> model_;
    std::shared_ptr<UpdateModel> updates_ = std::make_shared<AppModelUpdates>(model_);
};

}  // namespace zorvel
