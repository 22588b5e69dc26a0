#pragma once

#include <algorithm>
#include <map>
#include <memory>

#include "Platform/Workspace.hpp"
#include "Runtime/MainLoop.hpp"

namespace zorvel::testing {

// Running applications and the workspace notifications, delivered on the main loop.
class TestWorkspace final : public platform::Workspace {
public:
    explicit TestWorkspace(rt::MainLoop& loop) : loop_(loop) {}

    std::vector<platform::RunningApplication> runningApplications() const override { return running_; }
    std::optional<platform::RunningApplication> runningApplication(platform::ProcessId pid) const override {
        auto it = std::ranges::find(running_, pid, &platform::RunningApplication::processIdentifier);
        return it == running_.end() ? std::nullopt : std::optional(*it);
    }
    std::optional<platform::RunningApplication> frontmostApplication() const override {
        auto it = std::ranges::find_if(running_, [](const auto& app) { return app.isActive; });
        return it == running_.end() ? std::nullopt : std::optional(*it);
    }
    std::optional<std::filesystem::path> urlForApplication(const std::string&) const override {
        return std::nullopt;
    }

    platform::Subscription onDidLaunchApplication(ApplicationCallback callback) override {
        return subscribe(Event::launch, std::move(callback));
    }
    platform::Subscription onDidTerminateApplication(ApplicationCallback callback) override {
        return subscribe(Event::terminate, std::move(callback));
    }
    platform::Subscription onDidActivateApplication(ApplicationCallback callback) override {
        return subscribe(Event::activate, std::move(callback));
    }

    void launch(platform::ProcessId pid, std::optional<std::string> bundleID) {
        platform::RunningApplication app;
        app.processIdentifier = pid;
        app.bundleIdentifier = std::move(bundleID);
        running_.push_back(app);
        notify(Event::launch, running_.back());
    }
    void quit(platform::ProcessId pid) {
        auto app = runningApplication(pid);
        std::erase_if(running_, [&](const auto& a) { return a.processIdentifier == pid; });
        if (app) notify(Event::terminate, *app);
    }
    void activate(platform::ProcessId pid) {
        for (auto& app : running_) app.isActive = app.processIdentifier == pid;
        if (auto app = runningApplication(pid)) notify(Event::activate, *app);
    }
    std::size_t subscriberCount() const { return callbacks_->size(); }

private:
    enum class Event { launch, terminate, activate };
    using Callbacks = std::multimap<Event, std::shared_ptr<ApplicationCallback>>;

    platform::Subscription subscribe(Event event, ApplicationCallback callback) {
        auto it = callbacks_->emplace(event, std::make_shared<ApplicationCallback>(std::move(callback)));
        return platform::Subscription([weak = std::weak_ptr<Callbacks>(callbacks_), it] {
            if (auto callbacks = weak.lock()) callbacks->erase(it);
        });
    }
    void notify(Event event, platform::RunningApplication app) {
        auto [first, last] = callbacks_->equal_range(event);
        for (auto it = first; it != last; ++it) {
            loop_.post([weak = std::weak_ptr<ApplicationCallback>(it->second), app] {
                if (auto callback = weak.lock()) (*callback)(app);
            });
        }
    }

    rt::MainLoop& loop_;
    std::vector<platform::RunningApplication> running_;
    std::shared_ptr<Callbacks> callbacks_ = std::make_shared<Callbacks>();
};

}  // namespace zorvel::testing
