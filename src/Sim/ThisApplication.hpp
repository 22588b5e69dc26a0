#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Platform/Application.hpp"

namespace sim {

// This app as the simulated Mac sees it: its activation policy, main menu, hidden state and windows. The
// windows are the app's own (the desktop's Qt windows, or test doubles) and are listed while they live.
class ThisApplication final : public platform::Application {
public:
    explicit ThisApplication(platform::ActivationPolicy policy = platform::ActivationPolicy::regular)
        : policy_(policy) {}

    platform::ActivationPolicy activationPolicy() const override { return policy_; }
    void setActivationPolicy(platform::ActivationPolicy policy) override { policy_ = policy; }
    const std::optional<platform::Menu>& mainMenu() const override { return mainMenu_; }
    void setMainMenu(std::optional<platform::Menu> menu) override { mainMenu_ = std::move(menu); }
    bool isHidden() const override { return hidden_; }
    void unhide() override { hidden_ = false; }
    void activate() override;
    bool isActive() const override { return active_; }
    bool isTrackingEvents() const override { return trackingEvents_; }
    void terminate() override;
    std::vector<std::shared_ptr<platform::Window>> windows() const override;
    platform::Subscription onDidBecomeActive(std::function<void()> callback) override;
    platform::Subscription onResignActive(std::function<void()> callback) override;
    platform::Subscription onWindowWillClose(std::function<void()> callback) override;

    void hide() { hidden_ = true; }
    // Another application became the active one.
    void resignActive();
    // A menu of the app opens (true) or closes.
    void setTrackingEvents(bool tracking) { trackingEvents_ = tracking; }
    // One of the app's windows is about to close.
    void windowWillClose();
    void addWindow(const std::shared_ptr<platform::Window>& window);
    // Who ends the event loop when the app is asked to quit.
    void setOnTerminate(std::function<void()> callback) { onTerminate_ = std::move(callback); }

    // Activation requests, refused ones included.
    int activations() const { return activations_; }
    // Another application keeps the front: every request to come forward is refused.
    void setRefusesActivation(bool refuses) { refusesActivation_ = refuses; }
    int terminationRequests() const { return terminationRequests_; }

private:
    platform::ActivationPolicy policy_;
    std::optional<platform::Menu> mainMenu_;
    bool hidden_ = false;
    bool active_ = false;
    bool refusesActivation_ = false;
    bool trackingEvents_ = false;
    int activations_ = 0;
    int terminationRequests_ = 0;
    std::function<void()> onTerminate_;
    std::vector<std::weak_ptr<platform::Window>> windows_;
    // Shared with the subscriptions, which may outlive the application.
    struct Observers {
        std::map<int, std::function<void()>> callbacks;
        int nextId = 1;
    };
    static platform::Subscription observe(const std::shared_ptr<Observers>& observers, std::function<void()> callback);
    static void notify(const Observers& observers);
    std::shared_ptr<Observers> becomeActiveObservers_ = std::make_shared<Observers>();
    std::shared_ptr<Observers> resignObservers_ = std::make_shared<Observers>();
    std::shared_ptr<Observers> closeObservers_ = std::make_shared<Observers>();
};

}  // namespace sim
