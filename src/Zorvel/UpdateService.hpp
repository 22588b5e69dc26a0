#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ZorvelCore/UpdateStatus.hpp"
#include "Zorvel/UpdateModel.hpp"

namespace zorvel {

// What the shell's start-up, status menu, launch arguments and termination use of software updates. Main
// loop only.
class UpdateService {
public:
    // What the rest of the app lends the update side, once, before the updater is made.
    struct Host {
        // The app model, made on first use.
        std::function<std::shared_ptr<UpdateModel>()> model;
        std::function<void()> showSettings;
        // The Settings pane on screen; none while Settings is not.
        std::function<std::optional<std::string>()> paneForUpdate;
    };

    virtual ~UpdateService() = default;

    virtual void connect(Host host) = 0;
    // Whether the program is busy in a way that forbids installing now (the launch sets it outside the test).
    virtual void setBusyTest(std::function<bool()> isBusy) = 0;

    // The test feed (from the environment), which selects the update-test mode with the test bundle.
    virtual std::optional<std::string> updateTestFeed() const = 0;
    virtual bool isUpdateTest() const = 0;
    // Creates and starts the updater; false when the update framework cannot start.
    virtual bool makeUpdater() = 0;
    virtual bool hasUpdater() const = 0;
    // A check the person sees from the first step (the update test's).
    virtual void checkForUpdates() = 0;
    virtual void startUpdates() = 0;
    virtual void applyUpdateDownloads() = 0;
    virtual bool restoreSettingsAfterUpdate() = 0;
    virtual bool canUpdate() const = 0;
    // The status-menu row of an available update; none otherwise.
    virtual std::optional<UpdateAvailability::MenuRow> availableUpdateRow() const = 0;
    // The program quits: an update that waits for the quit goes in.
    virtual void applicationWillTerminate() = 0;
};

}  // namespace zorvel
