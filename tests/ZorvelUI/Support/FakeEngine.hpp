#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarEngine.hpp"
#include "Runtime/Sleep.hpp"

namespace testsupport {

// An engine that keeps a stored layout the way real engines do (apply and move report it through the
// layout callback) and writes down every call the model makes, so tests can read what was asked and when.
class FakeEngine : public zorvel::MenuBarEngine {
public:
    using ItemList = zorvel::MenuBarEngine::ItemList;

    zorvel::EngineCapabilities capabilities() const override { return {}; }
    rt::Stream<ItemList> itemsStream() const override { return stream_; }
    void publish(ItemList items) { stream_.yield(std::move(items)); }

    double autoRehideSeconds() const override { return autoRehide_; }
    void setAutoRehideSeconds(double seconds) override { autoRehide_ = seconds; }
    bool reorderEnabled() const override { return reorder_; }
    void setReorderEnabled(bool enabled) override {
        reorder_ = enabled;
        calls.push_back(std::string("reorder ") + (enabled ? "on" : "off"));
    }
    LayoutChangedCallback onLayoutChanged() const override { return onLayoutChanged_; }
    void setOnLayoutChanged(LayoutChangedCallback callback) override { onLayoutChanged_ = std::move(callback); }
    bool isRevealed() const override { return revealed; }
    bool isRearranging() const override { return false; }
    bool tuckingSuspended() const override { return tuckingSuspended_; }
    void setTuckingSuspended(bool suspended) override { tuckingSuspended_ = suspended; }
    std::optional<zorvel::HidingBlockedReason> hidingBlocked() const override { return hidingBlocked_; }
    void setHidingBlocked(std::optional<zorvel::HidingBlockedReason> reason) {
        hidingBlocked_ = reason;
        if (onHidingBlocked_) onHidingBlocked_(reason);
    }
    HidingBlockedChangedCallback onHidingBlockedChanged() const override { return onHidingBlocked_; }
    void setOnHidingBlockedChanged(HidingBlockedChangedCallback callback) override {
        onHidingBlocked_ = std::move(callback);
    }
    std::optional<platform::Rect> iconFrame() const override { return icon; }
    bool iconVisible() const override { return iconVisible_; }
    void setIconVisible(bool visible) override { iconVisible_ = visible; }
    bool captureEnabled() const override { return capture_; }
    void setCaptureEnabled(bool enabled) override { capture_ = enabled; }

    rt::Task<void> retryHiding() override {
        calls.push_back("retryHiding");
        co_return;
    }
    rt::Task<void> toggleRevealed(bool includingAlwaysHidden) override {
        calls.push_back(std::string("toggle ") + (includingAlwaysHidden ? "all" : "hidden"));
        revealed = !revealed;
        co_return;
    }
    rt::Task<void> start() override {
        calls.push_back("start");
        co_return;
    }
    rt::Task<void> apply(zorvel::SectionLayout layout) override {
        calls.push_back("apply");
        if (applyDelay > rt::Duration::zero()) co_await rt::sleep(applyDelay);
        breakIfAsked();
        if (failApply) throw zorvel::EngineError::moveFailed();
        if (refuseNextApplies > 0) {
            --refuseNextApplies;
            throw zorvel::EngineError::moveFailed();
        }
        applied.push_back(layout);
        stored = layout.normalized();
        if (onLayoutChanged_) onLayoutChanged_(layout);
        co_return;
    }
    using zorvel::MenuBarEngine::reconcileMenuBar;
    rt::Task<void> reconcileMenuBar(std::string trigger) override {
        calls.push_back("reconcile " + trigger);
        co_return;
    }
    rt::Task<void> reconcileMenuBar(std::string trigger,
                                    std::optional<std::set<zorvel::MenuBarItemID>> only) override {
        std::string call = "reconcile " + trigger;
        if (only) {
            call += " [";
            for (const auto& id : *only) call += " " + id.bundleID;
            call += " ]";
        }
        calls.push_back(call);
        co_return;
    }
    using zorvel::MenuBarEngine::setHiddenRevealed;
    rt::Task<void> setHiddenRevealed(bool reveal, bool includingAlwaysHidden, bool holdOpen) override {
        calls.push_back(std::string("reveal ") + (reveal ? "true" : "false") + (includingAlwaysHidden ? " all" : "") +
                        (holdOpen ? " held" : ""));
        breakIfAsked();
        revealed = reveal;
        co_return;
    }
    rt::Task<void> activate(zorvel::MenuBarItemID id, zorvel::ClickKind) override {
        calls.push_back("activate " + id.stableKey());
        if (failActivate) throw zorvel::EngineError::itemNotFound();
        co_return;
    }
    rt::Task<void> move(zorvel::MenuBarItemID id, zorvel::SectionPlacement placement) override {
        calls.push_back("move " + id.bundleID);
        for (auto& [lane, ids] : stored.sections) std::erase(ids, id);
        auto& lane = stored.sections[placement.section];
        auto at = placement.index ? std::min<std::size_t>(static_cast<std::size_t>(*placement.index), lane.size())
                                  : lane.size();
        lane.insert(lane.begin() + static_cast<std::ptrdiff_t>(at), id);
        stored = stored.normalized();
        if (onLayoutChanged_) onLayoutChanged_(stored);
        co_return;
    }
    rt::Task<void> refresh() override {
        calls.push_back("refresh");
        co_return;
    }

    // The calls whose record begins with `prefix`, in order.
    std::vector<std::string> callsStartingWith(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& call : calls)
            if (call.starts_with(prefix)) found.push_back(call);
        return found;
    }

    // An error no engine operation declares, thrown by apply and setHiddenRevealed while set.
    std::optional<std::string> breaksWith;
    void breakIfAsked() const {
        if (breaksWith) throw std::logic_error(*breaksWith);
    }

    std::vector<std::string> calls;
    std::vector<zorvel::SectionLayout> applied;
    zorvel::SectionLayout stored;
    bool revealed = false;
    bool failApply = false;
    int refuseNextApplies = 0;
    rt::Duration applyDelay{};
    bool failActivate = false;
    std::optional<platform::Rect> icon;

private:
    rt::Stream<ItemList> stream_;
    double autoRehide_ = 0;
    bool reorder_ = false;
    LayoutChangedCallback onLayoutChanged_;
    bool tuckingSuspended_ = true;
    std::optional<zorvel::HidingBlockedReason> hidingBlocked_;
    HidingBlockedChangedCallback onHidingBlocked_;
    bool iconVisible_ = false;
    bool capture_ = false;
};

}  // namespace testsupport
