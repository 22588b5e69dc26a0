#pragma once

#include "MenuBarEngine/HostEngine.hpp"
#include "MenuBarEngine/MockMenuBarEngine.hpp"

namespace zorvel {

// The in-memory engine with an icon of its own, for running the shell without a real engine.
class MockHostEngine final : public MockMenuBarEngine, public HostEngine {
public:
    MockHostEngine(std::vector<MenuBarItem> items, std::shared_ptr<platform::StatusItem> icon)
        : MockMenuBarEngine(std::move(items)), icon_(std::move(icon)) {}

    std::shared_ptr<platform::StatusItem> statusIcon() const override { return icon_; }
    void setOnTuckRefused(TuckRefusedCallback callback) override { onTuckRefused_ = std::move(callback); }
    TuckRefusedCallback onTuckRefused() const override { return onTuckRefused_; }
    void forceShowEverything() override;
    int forceShowCalls() const { return forceShowCalls_; }

private:
    std::shared_ptr<platform::StatusItem> icon_;
    std::function<void()> onTuckRefused_;
    int forceShowCalls_ = 0;
};

}  // namespace zorvel
