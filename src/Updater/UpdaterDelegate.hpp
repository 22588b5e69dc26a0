#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Updater/FeedItem.hpp"
#include "Updater/UpdateError.hpp"

namespace updater {

// Which road a check took.
enum class CheckKind {
    // The person asked; the driver shows it.
    person,
    // A check for information only: no driver, the delegate hears the outcome.
    quiet,
    // The daily schedule: the driver hears of an update, downloads may run without it.
    scheduled,
};

// The program's say in the updater's decisions, and what it hears of each cycle. Main loop only.
class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;

    // The feed to read; none takes the address from the bundle's information entries.
    virtual std::optional<std::string> feedAddress() { return std::nullopt; }
    // The update to offer from a loaded feed; none when nothing fits.
    virtual std::optional<FeedItem> bestValidUpdate(const Feed& feed) = 0;
    virtual void validUpdateFound(const FeedItem&) {}
    virtual void noValidUpdateFound(const UpdateError&) {}
    virtual void cycleFinished(CheckKind, const std::optional<UpdateError>&) {}
    // A downloaded update waits for the program to quit; `installNow` installs and relaunches at once.
    // True when the program takes it over (the framework then does not install it at quit).
    virtual bool willInstallOnQuit(const FeedItem&, std::function<void()> /*installNow*/) { return false; }
    // The new copy is in place and about to start.
    virtual void willRelaunch() {}
};

}  // namespace updater
