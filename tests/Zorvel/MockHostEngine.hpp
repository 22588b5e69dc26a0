#pragma once

#include "MenuBarEngine/HostEngine.hpp"
#include "MenuBarEngine/MockMenuBarEngine.hpp"
#include "Runtime/Spawn.hpp"

namespace shelltest {

using namespace zorvel;

// The in-memory engine with an icon of its own, as the shell sees an engine.
class MockHostEngine final : public HostEngine {
public:
    MockHostEngine(std::vector<MenuBarItem> items, std::shared_ptr<platform::StatusItem> icon)
        : mock_(std::move(items)), icon_(std::move(icon)) {}

    MockMenuBarEngine& mock() { return mock_; }
    int forceShowCalls() const { return forceShowCalls_; }

    std::shared_ptr<platform::StatusItem> statusIcon() const override { return icon_; }
    TuckRefusedCallback onTuckRefused() const override { return onTuckRefused_; }
    void setOnTuckRefused(TuckRefusedCallback callback) override { onTuckRefused_ = std::move(callback); }
    void forceShowEverything() override {
        ++forceShowCalls_;
        rt::spawn(mock_.setHiddenRevealed(true, true, true));
    }

    EngineCapabilities capabilities() const override { return mock_.capabilities(); }
    rt::Stream<ItemList> itemsStream() const override { return mock_.itemsStream(); }
    double autoRehideSeconds() const override { return mock_.autoRehideSeconds(); }
    void setAutoRehideSeconds(double seconds) override { mock_.setAutoRehideSeconds(seconds); }
    bool reorderEnabled() const override { return mock_.reorderEnabled(); }
    void setReorderEnabled(bool enabled) override { mock_.setReorderEnabled(enabled); }
    LayoutChangedCallback onLayoutChanged() const override { return mock_.onLayoutChanged(); }
    void setOnLayoutChanged(LayoutChangedCallback callback) override { mock_.setOnLayoutChanged(std::move(callback)); }
    bool isRevealed() const override { return mock_.isRevealed(); }
    bool isRearranging() const override { return mock_.isRearranging(); }
    bool tuckingSuspended() const override { return mock_.tuckingSuspended(); }
    void setTuckingSuspended(bool suspended) override { mock_.setTuckingSuspended(suspended); }
    std::optional<HidingBlockedReason> hidingBlocked() const override { return mock_.hidingBlocked(); }
    HidingBlockedChangedCallback onHidingBlockedChanged() const override { return mock_.onHidingBlockedChanged(); }
    void setOnHidingBlockedChanged(HidingBlockedChangedCallback callback) override {
        mock_.setOnHidingBlockedChanged(std::move(callback));
    }
    rt::Task<void> retryHiding() override { return mock_.retryHiding(); }
    std::optional<platform::Rect> iconFrame() const override { return mock_.iconFrame(); }
    bool iconVisible() const override { return mock_.iconVisible(); }
    void setIconVisible(bool visible) override { mock_.setIconVisible(visible); }
    bool captureEnabled() const override { return mock_.captureEnabled(); }
    void setCaptureEnabled(bool enabled) override { mock_.setCaptureEnabled(enabled); }
    rt::Task<void> toggleRevealed(bool includingAlwaysHidden) override {
        return mock_.toggleRevealed(includingAlwaysHidden);
    }
    rt::Task<void> start() override { return mock_.start(); }
    rt::Task<void> apply(SectionLayout layout) override { return mock_.apply(std::move(layout)); }
    using MenuBarEngine::reconcileMenuBar;
    rt::Task<void> reconcileMenuBar(std::string trigger) override { return mock_.reconcileMenuBar(std::move(trigger)); }
    using MenuBarEngine::setHiddenRevealed;
    rt::Task<void> setHiddenRevealed(bool revealed, bool includingAlwaysHidden, bool holdOpen) override {
        return mock_.setHiddenRevealed(revealed, includingAlwaysHidden, holdOpen);
    }
    rt::Task<void> activate(MenuBarItemID id, ClickKind click) override { return mock_.activate(std::move(id), click); }
    rt::Task<void> move(MenuBarItemID id, SectionPlacement placement) override {
        return mock_.move(std::move(id), placement);
    }
    rt::Task<void> refresh() override { return mock_.refresh(); }

private:
    MockMenuBarEngine mock_;
    std::shared_ptr<platform::StatusItem> icon_;
    TuckRefusedCallback onTuckRefused_;
    int forceShowCalls_ = 0;
};

}  // namespace shelltest
