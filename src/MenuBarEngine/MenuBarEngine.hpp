#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MenuBarEngine/ClickKind.hpp"
#include "MenuBarEngine/EngineCapabilities.hpp"
#include "MenuBarEngine/EngineError.hpp"
#include "MenuBarEngine/HidingBlockedReason.hpp"
#include "MenuBarEngine/MenuBarItem.hpp"
#include "MenuBarEngine/MenuBarItemID.hpp"
#include "MenuBarEngine/SectionLayout.hpp"
#include "MenuBarEngine/SectionPlacement.hpp"
#include "Platform/Geometry.hpp"
#include "Runtime/Stream.hpp"
#include "Runtime/Task.hpp"

namespace zorvel {

// What the app model drives every engine through. Engines are long-lived objects held by std::shared_ptr;
// every member is used on the main loop, and the asynchronous ones may suspend, so other members can run
// while one waits. Operations that can fail throw EngineError.
//
// An engine that overrides one overload of reconcileMenuBar or setHiddenRevealed adds
// `using MenuBarEngine::reconcileMenuBar;` (or setHiddenRevealed) so the other stays callable on its own
// type.
class MenuBarEngine {
public:
    using ItemList = std::vector<MenuBarItem>;
    // Empty functions stand for an absent callback.
    using LayoutChangedCallback = std::function<void(const SectionLayout&)>;
    using HidingBlockedChangedCallback = std::function<void(std::optional<HidingBlockedReason>)>;

    virtual ~MenuBarEngine() = default;

    virtual EngineCapabilities capabilities() const = 0;

    // Each element is the complete current item list. One consumer; it does not end while the engine lives.
    virtual rt::Stream<ItemList> itemsStream() const = 0;

    // How long a reveal that is not held open stays; 0 or less turns the automatic re-hide off.
    virtual double autoRehideSeconds() const = 0;
    virtual void setAutoRehideSeconds(double seconds) = 0;

    // Whether reconcile runs may drag items.
    virtual bool reorderEnabled() const = 0;
    virtual void setReorderEnabled(bool enabled) = 0;

    // Called on the main loop with the whole stored layout each time it changes.
    virtual LayoutChangedCallback onLayoutChanged() const = 0;
    virtual void setOnLayoutChanged(LayoutChangedCallback callback) = 0;

    virtual bool isRevealed() const = 0;
    // Whether a reconcile run (its wait for quiet input and the runs queued behind it included) or a
    // synthesized drag is under way (the cursor is borrowed meanwhile).
    virtual bool isRearranging() const = 0;

    // While true the engine does not hide: a request to hide leaves the lanes shown.
    virtual bool tuckingSuspended() const = 0;
    virtual void setTuckingSuspended(bool suspended) = 0;

    virtual std::optional<HidingBlockedReason> hidingBlocked() const = 0;
    // Called with the new value, absent included, each time hidingBlocked changes.
    virtual HidingBlockedChangedCallback onHidingBlockedChanged() const = 0;
    virtual void setOnHidingBlockedChanged(HidingBlockedChangedCallback callback) = 0;

    virtual rt::Task<void> retryHiding() = 0;

    // The engine's own status icon in screen coordinates; absent when the icon has no window.
    virtual std::optional<platform::Rect> iconFrame() const = 0;

    virtual bool iconVisible() const = 0;
    virtual void setIconVisible(bool visible) = 0;

    virtual bool captureEnabled() const = 0;
    virtual void setCaptureEnabled(bool enabled) = 0;

    // Reveals when hidden, hides when revealed.
    virtual rt::Task<void> toggleRevealed(bool includingAlwaysHidden) = 0;

    virtual rt::Task<void> start() = 0;

    // Replaces the stored layout; the drawn bar follows with a later reconcile run.
    virtual rt::Task<void> apply(SectionLayout layout) = 0;

    // Makes the drawn bar match the stored layout. The trigger labels the run in the engine's records.
    virtual rt::Task<void> reconcileMenuBar(std::string trigger) = 0;
    // The same, looking only at `only` (absent: every item). Engines that cannot restrict a run keep this
    // default, which reconciles the whole bar.
    virtual rt::Task<void> reconcileMenuBar(std::string trigger, std::optional<std::set<MenuBarItemID>> only);

    // Reveals (true) or hides (false) the hidden lanes. holdOpen keeps a reveal from the automatic re-hide.
    virtual rt::Task<void> setHiddenRevealed(bool revealed, bool includingAlwaysHidden, bool holdOpen) = 0;
    // The same with holdOpen false.
    rt::Task<void> setHiddenRevealed(bool revealed, bool includingAlwaysHidden);

    // Clicks the item, revealing it first when it is hidden. Throws itemNotFound for an unknown item.
    virtual rt::Task<void> activate(MenuBarItemID id, ClickKind click) = 0;

    // Puts the item at a new place in the stored layout and publishes; the bar follows with a reconcile run.
    virtual rt::Task<void> move(MenuBarItemID id, SectionPlacement placement) = 0;

    // Scans the bar now and publishes the result.
    virtual rt::Task<void> refresh() = 0;
};

}  // namespace zorvel
