#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Subscription.hpp"
#include "Sim/Focus.hpp"
#include "Sim/LocationAuthorization.hpp"
#include "Sim/NotificationCenter.hpp"

namespace sim {

// What the person decided about the app's Location, Focus-status and notification permissions, kept in the Mac's
// home as macOS keeps its privacy database: a Mac started again on that home answers as before and does not ask
// again. A permission the file does not hold keeps the scenario's answer; an unreadable file is set aside
// (".unreadable" added) and holds none.
class PermissionsFile final {
public:
    struct Services {
        std::shared_ptr<LocationAuthorization> location;
        std::shared_ptr<Focus> focus;
        std::shared_ptr<NotificationCenter> notifications;
    };

    // Gives the services what `file` holds, then writes it at each change of any of them.
    PermissionsFile(std::filesystem::path file, Services services);

private:
    void read();
    void write() const;

    std::filesystem::path file_;
    Services services_;
    platform::Subscription locationChanged_;
    platform::Subscription focusChanged_;
    platform::Subscription notificationsChanged_;
};

}  // namespace sim
