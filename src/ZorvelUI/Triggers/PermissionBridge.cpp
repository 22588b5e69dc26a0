#include "ZorvelUI/Triggers/PermissionBridge.hpp"

#include <QPointer>

#include "ZorvelUI/Rules/FocusGate.hpp"
#include "ZorvelUI/Rules/LocationGate.hpp"
#include "ZorvelUI/Rules/Notifier.hpp"

namespace zorvel {

namespace {

// Adds the bridge's reread after whatever the observer did before; a bridge that is gone is skipped.
void chain(std::function<void()>& observer, PermissionBridge* bridge) {
    observer = [before = std::move(observer), bridge = QPointer(bridge)] {
        if (before) before();
        if (bridge) bridge->reread();
    };
}

}  // namespace

PermissionBridge::PermissionBridge(std::shared_ptr<Notifier> notifier, std::shared_ptr<LocationGate> location,
                                   std::shared_ptr<FocusGate> focus)
    : notifier_(std::move(notifier)), location_(std::move(location)), focus_(std::move(focus)),
      current_(RulePermissions::read(*notifier_, *location_, *focus_)) {
    chain(notifier_->onStateChanged, this);
    chain(location_->onStatusChanged, this);
    chain(focus_->onStatusChanged, this);
}

void PermissionBridge::reread() {
    auto now = RulePermissions::read(*notifier_, *location_, *focus_);
    if (now == current_) return;
    current_ = std::move(now);
    emit changed();
}

}  // namespace zorvel
