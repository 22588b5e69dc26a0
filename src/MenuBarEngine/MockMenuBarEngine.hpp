#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "MenuBarEngine/MenuBarEngine.hpp"

namespace zorvel {

// An engine entirely in memory, so that everything above the engine interface runs without a menu bar,
// without Accessibility and without synthesized input. It keeps a list of items, publishes it, changes it on
// apply and move, flips its reveal state and records the clicks and hiding retries it is asked for. Its
// asynchronous members never suspend.
class MockMenuBarEngine : public MenuBarEngine {
public:
    using Activation = std::pair<MenuBarItemID, ClickKind>;

    // Publishes nothing until the first publishing call.
    explicit MockMenuBarEngine(std::vector<MenuBarItem> items);

    // Seven items of a realistic bar; the last two share one identity, so lookups find the first of them.
    static std::vector<MenuBarItem> fixtures();

    EngineCapabilities capabilities() const override;
    rt::Stream<ItemList> itemsStream() const override { return itemsStream_; }

    double autoRehideSeconds() const override { return autoRehideSeconds_; }
    void setAutoRehideSeconds(double seconds) override { autoRehideSeconds_ = seconds; }
    bool reorderEnabled() const override { return reorderEnabled_; }
    void setReorderEnabled(bool enabled) override { reorderEnabled_ = enabled; }

    // Stored, never called: the mock keeps no layout.
    LayoutChangedCallback onLayoutChanged() const override { return onLayoutChanged_; }
    void setOnLayoutChanged(LayoutChangedCallback callback) override {
        onLayoutChanged_ = std::move(callback);
    }

    bool isRevealed() const override { return isRevealed_; }
    bool isRearranging() const override { return rearranging_; }
    void setRearranging(bool rearranging) { rearranging_ = rearranging; }
    bool tuckingSuspended() const override { return tuckingSuspended_; }
    void setTuckingSuspended(bool suspended) override { tuckingSuspended_ = suspended; }

    std::optional<HidingBlockedReason> hidingBlocked() const override { return hidingBlocked_; }
    // Calls onHidingBlockedChanged when the value changes.
    void setHidingBlocked(std::optional<HidingBlockedReason> reason);
    HidingBlockedChangedCallback onHidingBlockedChanged() const override { return onHidingBlockedChanged_; }
    void setOnHidingBlockedChanged(HidingBlockedChangedCallback callback) override {
        onHidingBlockedChanged_ = std::move(callback);
    }

    rt::Task<void> retryHiding() override;
    std::int64_t retryHidingCalls() const { return retryHidingCalls_; }

    std::optional<platform::Rect> iconFrame() const override { return std::nullopt; }
    bool iconVisible() const override { return iconVisible_; }
    void setIconVisible(bool visible) override { iconVisible_ = visible; }
    bool captureEnabled() const override { return captureEnabled_; }
    void setCaptureEnabled(bool enabled) override { captureEnabled_ = enabled; }

    rt::Task<void> toggleRevealed(bool includingAlwaysHidden) override;
    rt::Task<void> start() override;
    rt::Task<void> apply(SectionLayout layout) override;
    using MenuBarEngine::reconcileMenuBar;
    rt::Task<void> reconcileMenuBar(std::string trigger) override;
    using MenuBarEngine::setHiddenRevealed;
    rt::Task<void> setHiddenRevealed(bool revealed, bool includingAlwaysHidden, bool holdOpen) override;
    rt::Task<void> activate(MenuBarItemID id, ClickKind click) override;
    rt::Task<void> move(MenuBarItemID id, SectionPlacement placement) override;
    rt::Task<void> refresh() override;

    // Every accepted activation, oldest first.
    const std::vector<Activation>& activations() const { return activations_; }

private:
    void publish();
    std::vector<MenuBarItem>::iterator find(const MenuBarItemID& id);

    std::vector<MenuBarItem> items_;
    rt::Stream<ItemList> itemsStream_;
    double autoRehideSeconds_ = 10.0;
    bool reorderEnabled_ = false;
    LayoutChangedCallback onLayoutChanged_;
    bool isRevealed_ = false;
    bool rearranging_ = false;
    std::optional<HidingBlockedReason> hidingBlocked_;
    HidingBlockedChangedCallback onHidingBlockedChanged_;
    std::int64_t retryHidingCalls_ = 0;
    bool iconVisible_ = true;
    bool captureEnabled_ = false;
    std::vector<Activation> activations_;
    bool tuckingSuspended_ = false;
};

}  // namespace zorvel
