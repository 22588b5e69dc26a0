#pragma once

#include <QObject>

#include <memory>

#include "ZorvelUI/Triggers/RuleScene.hpp"

namespace zorvel {

class Notifier;
class LocationGate;
class FocusGate;

// The notifier's and the two gates' state as Qt properties: the rules pane and its sheet redraw from
// `changed`, which fires only when one of them really changed. Chains to any observer installed before.
class PermissionBridge final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool notificationsAllowed READ notificationsAllowed NOTIFY changed)
    Q_PROPERTY(bool locationGranted READ locationGranted NOTIFY changed)
    Q_PROPERTY(bool focusGranted READ focusGranted NOTIFY changed)

public:
    PermissionBridge(std::shared_ptr<Notifier> notifier, std::shared_ptr<LocationGate> location,
                     std::shared_ptr<FocusGate> focus);

    const RulePermissions& current() const { return current_; }
    bool notificationsAllowed() const { return current_.notificationsAllowed; }
    bool locationGranted() const { return current_.locationGranted(); }
    bool focusGranted() const { return current_.focusGranted(); }

    Notifier& notifier() const { return *notifier_; }
    LocationGate& location() const { return *location_; }
    FocusGate& focus() const { return *focus_; }

    // Reads the three again; the pane calls it after an action that changes the notifier without a callback.
    void reread();

signals:
    void changed();

private:
    std::shared_ptr<Notifier> notifier_;
    std::shared_ptr<LocationGate> location_;
    std::shared_ptr<FocusGate> focus_;
    RulePermissions current_;
};

}  // namespace zorvel
