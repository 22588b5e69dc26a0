#pragma once

#include <map>
#include <string>

#include "Zorvel/UpdateService.hpp"

namespace zorvel {

// Updates as they stand while the app has no update framework: the test mode is recognised, but no updater
// starts, so the update rows and checks are absent.
class UpdatesWithoutUpdater final : public UpdateService {
public:
    UpdatesWithoutUpdater(const std::map<std::string, std::string>& environment,
                          std::optional<std::string> bundleIdentifier);

    std::optional<std::string> updateTestFeed() const override { return testFeed_; }
    bool isUpdateTest() const override { return updateTest_; }
    bool makeUpdater() override { return false; }
    bool hasUpdater() const override { return false; }
    void checkForUpdates() override {}
    void startUpdates() override {}
    void applyUpdateDownloads() override {}
    void restoreSettingsAfterUpdate() override {}
    bool canUpdate() const override { return false; }
    std::optional<MenuRow> availableUpdateRow() const override { return std::nullopt; }

private:
    std::optional<std::string> testFeed_;
    bool updateTest_ = false;
};

}  // namespace zorvel
