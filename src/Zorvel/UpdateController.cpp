#include "Zorvel/UpdateController.hpp"

#include "Runtime/SpawnFor.hpp"
#include "Updater/BestUpdate.hpp"
#include "Updater/UpdaterConfiguration.hpp"

namespace zorvel {

namespace {

bool runsFromApplications(const platform::MainBundle& bundle) {
    return bundle.bundlePath().string().starts_with("/Applications/");
}

}  // namespace

UpdateController::UpdateController(UpdateControllerServices services) : services_(std::move(services)) {}

void UpdateController::later(std::function<void(UpdateController&)> step) {
    rt::postFor(*services_.loop, weak_from_this(), std::move(step));
}

void UpdateController::setBusyTest(std::function<bool()> isBusy) { services_.autoInstall->isBusy = std::move(isBusy); }

std::optional<std::string> UpdateController::updateTestFeed() const {
    auto environment = services_.processInfo->environment();
    auto feed = environment.find("ZORVEL_UPDATE_TEST_FEED");
    if (feed == environment.end()) return std::nullopt;
    return feed->second;
}

bool UpdateController::isUpdateTest() const {
    return updateTestFeed().has_value() || services_.mainBundle->bundleIdentifier() == testBundleIdentifier;
}

UpdateDriver& UpdateController::updateDriver() {
    if (!driver_) {
        auto driverServices = services_.driver;
        driverServices.autoInstall = services_.autoInstall;
        driver_ = UpdateDriver::make(std::move(driverServices));
    }
    return *driver_;
}

bool UpdateController::makeUpdater() {
    if (!services_.makeUpdater) return false;
    auto& driver = updateDriver();
    auto updater = services_.makeUpdater(driver_, weak_from_this());
    if (!updater) return false;
    std::weak_ptr<UpdateController> weak = weak_from_this();
    driver.retry = rt::callbackFor(weak, &UpdateController::installUpdate);
    driver.installsAutomatically = [weak] {
        auto self = weak.lock();
        return self && self->installsEffective_;
    };
    services_.autoInstall->record = [events = services_.events](const std::string& kind,
                                                                  const std::map<std::string, std::string>& fields) {
        rt::json::Value object = rt::json::Value::object();
        for (const auto& [key, value] : fields) object[key] = value;
        events->record(kind, std::move(object));
    };
    if (auto started = updater->start(); !started) {
        services_.systemLog->write("Zorvel: the updater did not start (" + started.error().description + ")");
        return false;
    }
    updater_ = std::move(updater);
    // The app model has not loaded the settings yet: read them as they are on disk.
    applyDownloadRule(services_.storedSettings ? services_.storedSettings() : Settings());
    return true;
}

void UpdateController::applyDownloadRule(const Settings& settings) {
    if (!updater_) return;
    if (updater_->automaticallyChecksForUpdates()) {
        bool downloads = settings.downloadUpdatesAutomatically;
        updater_->setAutomaticallyDownloadsUpdates(downloads);
        downloadsEffective_ = downloads;
        installsEffective_ = downloads && settings.installsUpdatesAutomatically();
    } else {
        updater_->setAutomaticallyDownloadsUpdates(false);
        downloadsEffective_ = false;
        installsEffective_ = false;
    }
}

void UpdateController::applyUpdateDownloads() {
    if (auto current = model()) applyDownloadRule(current->settings());
}

void UpdateController::startUpdates() {
    auto current = model();
    if (!updater_ || !current) {
        updatesChanged();
        return;
    }
    lastChecked_ = updater_->lastUpdateCheckDate();
    updatesChanged();
    std::weak_ptr<UpdateController> weak = weak_from_this();
    current->setOnCheckForUpdatesNow(rt::callbackFor(weak, &UpdateController::checkForUpdatesQuietly));
    current->setOnInstallUpdate(rt::callbackFor(weak, &UpdateController::installUpdate));
    // Before the hook below exists, so that this first fill calls nothing back.
    current->setAutomaticUpdateChecks(updater_->automaticallyChecksForUpdates());
    current->setOnAutomaticUpdateChecksChanged(rt::callbackFor(weak, [](UpdateController& self, bool on) {
        self.updater_->setAutomaticallyChecksForUpdates(on);
        self.applyUpdateDownloads();
    }));
    current->setOnDownloadUpdatesAutomaticallyChanged(
        rt::callbackFor(weak, [](UpdateController& self, bool) { self.applyUpdateDownloads(); }));
    if (canUpdate() && updater_->automaticallyChecksForUpdates())
        rt::scheduleFor(*services_.loop, rt::seconds(firstQuietCheckSeconds), weak,
                        &UpdateController::checkForUpdatesQuietly);
}

bool UpdateController::canUpdate() const {
    if (!updater_) return false;
    bool feedKnown = updateTestFeed() || services_.mainBundle->infoValue(updater::InfoKeys::feedURL);
    return feedKnown && runsFromApplications(*services_.mainBundle);
}

void UpdateController::checkForUpdatesQuietly() {
    if (!canUpdate()) return;
    checking_ = true;
    updatesChanged();
    updater_->checkForUpdateInformation();
}

void UpdateController::checkForUpdates() {
    if (updater_) updater_->checkForUpdates();
}

void UpdateController::installUpdate() {
    auto& autoInstall = *services_.autoInstall;
    if (autoInstall.isPending()) {
        auto version = autoInstall.version();
        auto install = autoInstall.takePending();
        services_.events->record("update-auto-install-pressed", {{"version", version}});
        install();
        return;
    }
    if (!updater_) return;
    if (updater_->canCheckForUpdates()) {
        updater_->checkForUpdates();
    } else if (driver_ && driver_->windowIsVisible()) {
        driver_->window().show();
        services_.systemLog->write("Zorvel update window: " + driver_->stageName());
    }
}

void UpdateController::updatesChanged() {
    if (auto current = model())
        current->setUpdateStatus({availability_, checking_, failed_, lastChecked_, canUpdate()});
}

std::optional<UpdateAvailability::MenuRow> UpdateController::availableUpdateRow() const {
    return availability_.menuRow();
}

void UpdateController::applicationWillTerminate() {
    if (updater_) updater_->applicationWillTerminate();
}

std::optional<updater::FeedItem> UpdateController::bestValidUpdate(const updater::Feed& feed) {
    return updater::bestUpdateIn(feed, services_.mainBundle->infoValue("CFBundleVersion").value_or("0"),
                                 services_.processInfo->operatingSystemVersion());
}

void UpdateController::validUpdateFound(const updater::FeedItem& item) {
    later([version = item.displayVersion()](UpdateController& self) {
        self.checking_ = false;
        self.updatesChanged();
        self.failed_ = false;
        self.updatesChanged();
        self.lastChecked_ = rt::Date::fromWallTime(self.services_.loop->wallNow());
        self.updatesChanged();
        self.availability_ = UpdateAvailability::available(version);
        self.updatesChanged();
    });
}

void UpdateController::noValidUpdateFound(const updater::UpdateError&) {
    later([](UpdateController& self) {
        self.checking_ = false;
        self.updatesChanged();
        self.failed_ = false;
        self.updatesChanged();
        self.lastChecked_ = rt::Date::fromWallTime(self.services_.loop->wallNow());
        self.updatesChanged();
        self.availability_ = UpdateAvailability::upToDate();
        self.updatesChanged();
    });
}

void UpdateController::cycleFinished(updater::CheckKind, const std::optional<updater::UpdateError>& error) {
    std::optional<int> code;
    if (error) code = error->code;
    later([code](UpdateController& self) {
        self.checking_ = false;
        self.updatesChanged();
        // A feed that is not HTTPS could not be loaded either, as far as the panes say.
        using updater::UpdateError;
        if (code != UpdateError::feedUnreachable && code != UpdateError::feedUnreadable &&
            code != UpdateError::insecureFeed)
            return;
        self.availability_ = UpdateAvailability::unknown();
        self.updatesChanged();
        self.failed_ = true;
        self.updatesChanged();
    });
}

bool UpdateController::willInstallOnQuit(const updater::FeedItem& item, std::function<void()> installNow) {
    if (!downloadsEffective_) return false;
    const auto& version = item.displayVersion();
    if (installsEffective_) {
        services_.autoInstall->installWhenIdle(version, std::move(installNow));
    } else {
        services_.events->record("update-held", {{"version", version}});
    }
    return true;
}

void UpdateController::willRelaunch() { services_.resume->remember(); }

bool UpdateController::restoreSettingsAfterUpdate() {
    auto& resume = *services_.resume;
    resume.folder = services_.dataFolder;
    std::weak_ptr<UpdateController> weak = weak_from_this();
    resume.settingsVisible = [weak] {
        auto self = weak.lock();
        return self && self->host_.paneForUpdate && self->host_.paneForUpdate().has_value();
    };
    return resume.restore(rt::callbackFor(weak, [](UpdateController& self, std::string pane) {
        if (auto current = self.model()) current->setPendingSettingsPane(std::move(pane));
        if (self.host_.showSettings) self.host_.showSettings();
    }));
}

}  // namespace zorvel
