#pragma once

#include <expected>
#include <optional>

#include "Runtime/Date.hpp"
#include "Updater/UpdateError.hpp"

namespace updater {

// What a program drives of the update framework: the updater's operations, by role. The framework's
// Updater is the one implementation; the program's tests stand in for it. Main loop only.
class SoftwareUpdater {
public:
    virtual ~SoftwareUpdater() = default;

    virtual std::expected<void, UpdateError> start() = 0;
    virtual std::optional<rt::Date> lastUpdateCheckDate() const = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
    virtual void setAutomaticallyDownloadsUpdates(bool on) = 0;
    virtual bool canCheckForUpdates() const = 0;
    // A check the person asked for, which the user driver shows.
    virtual void checkForUpdates() = 0;
    // A check for information only; its outcome reaches the delegate alone.
    virtual void checkForUpdateInformation() = 0;
    // The program quits.
    virtual void applicationWillTerminate() = 0;
};

}  // namespace updater
