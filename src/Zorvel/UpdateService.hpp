#pragma once

#include <optional>
#include <string>

namespace zorvel {

// What the shell's start-up, status menu and launch arguments use of software updates. Main loop only.
class UpdateService {
public:
    struct MenuRow {
        std::string title;
        std::string subtitle;
    };

    virtual ~UpdateService() = default;

    // The test feed (from the environment), which selects the update-test mode with the test bundle.
    virtual std::optional<std::string> updateTestFeed() const = 0;
    virtual bool isUpdateTest() const = 0;
    // Creates and starts the updater; false when the update framework cannot start.
    virtual bool makeUpdater() = 0;
    virtual bool hasUpdater() const = 0;
    virtual void checkForUpdates() = 0;
    virtual void startUpdates() = 0;
    virtual void applyUpdateDownloads() = 0;
    virtual void restoreSettingsAfterUpdate() = 0;
    virtual bool canUpdate() const = 0;
    // The status-menu row of an available update; none otherwise.
    virtual std::optional<MenuRow> availableUpdateRow() const = 0;
};

}  // namespace zorvel
