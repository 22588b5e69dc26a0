#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/MainBundle.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Platform/SystemLog.hpp"
#include "Runtime/MainLoop.hpp"
#include "Updater/SoftwareUpdater.hpp"
#include "Updater/UpdaterDelegate.hpp"
#include "ZorvelCore/AppEvents.hpp"
#include "ZorvelCore/Settings.hpp"
#include "ZorvelUI/SettingsUpdateResume.hpp"
#include "Zorvel/UpdateAutoInstall.hpp"
#include "Zorvel/UpdateDriver.hpp"
#include "Zorvel/UpdateService.hpp"

namespace zorvel {

struct UpdateControllerServices {
    rt::MainLoop* loop = nullptr;
    std::shared_ptr<platform::MainBundle> mainBundle;
    std::shared_ptr<platform::ProcessInfo> processInfo;
    std::shared_ptr<platform::SystemLog> systemLog;
    std::shared_ptr<AppEvents> events;
    // The settings as "settings.json" holds them, read before the app model has loaded them.
    std::function<Settings()> storedSettings;
    // The data folder, which keeps the Settings pane across an update's relaunch.
    std::filesystem::path dataFolder;
    std::shared_ptr<SettingsUpdateResume> resume;
    std::shared_ptr<UpdateAutoInstall> autoInstall;
    // The driver's services but for the idle installer, which the controller hands on.
    UpdateDriverServices driver;
    // Makes the framework's updater around the driver and the delegate; none when this build has none.
    std::function<std::shared_ptr<updater::SoftwareUpdater>(std::shared_ptr<updater::UserDriver>,
                                                            std::weak_ptr<updater::UpdaterDelegate>)>
        makeUpdater;
};

// The update side of the application delegate: it makes and starts the updater, applies the person's update
// settings to it, answers it as its delegate, keeps the update state it publishes through the app model, and
// carries the open Settings pane across an update's relaunch. Main loop only.
class UpdateController final : public UpdateService,
                               public updater::UpdaterDelegate,
                               public std::enable_shared_from_this<UpdateController> {
public:
    static constexpr const char* testBundleIdentifier = "com.tamblewick.zorvel.updatetest";
    static constexpr double firstQuietCheckSeconds = 3.0;

    explicit UpdateController(UpdateControllerServices services);

    void connect(Host host) override { host_ = std::move(host); }
    void setBusyTest(std::function<bool()> isBusy) override;
    std::optional<std::string> updateTestFeed() const override;
    bool isUpdateTest() const override;
    bool makeUpdater() override;
    bool hasUpdater() const override { return static_cast<bool>(updater_); }
    void checkForUpdates() override;
    void startUpdates() override;
    void applyUpdateDownloads() override;
    bool restoreSettingsAfterUpdate() override;
    bool canUpdate() const override;
    std::optional<UpdateAvailability::MenuRow> availableUpdateRow() const override;
    void applicationWillTerminate() override;

    // The background check: no window, the outcome in the published state.
    void checkForUpdatesQuietly();
    // The person's install action.
    void installUpdate();
    UpdateDriver& updateDriver();

    std::optional<std::string> feedAddress() override { return updateTestFeed(); }
    std::optional<updater::FeedItem> bestValidUpdate(const updater::Feed& feed) override;
    void validUpdateFound(const updater::FeedItem& item) override;
    void noValidUpdateFound(const updater::UpdateError& error) override;
    void cycleFinished(updater::CheckKind kind, const std::optional<updater::UpdateError>& error) override;
    bool willInstallOnQuit(const updater::FeedItem& item, std::function<void()> installNow) override;
    void willRelaunch() override;

private:
    void applyDownloadRule(const Settings& settings);
    void updatesChanged();
    // Runs on the main loop's next turn, while the controller lives.
    void later(std::function<void(UpdateController&)> step);
    std::shared_ptr<UpdateModel> model() const { return host_.model ? host_.model() : nullptr; }

    UpdateControllerServices services_;
    Host host_;
    std::shared_ptr<UpdateDriver> driver_;
    std::shared_ptr<updater::SoftwareUpdater> updater_;
    UpdateAvailability availability_;
    bool checking_ = false;
    bool failed_ = false;
    std::optional<rt::Date> lastChecked_;
    bool downloadsEffective_ = false;
    bool installsEffective_ = false;
};

}  // namespace zorvel
