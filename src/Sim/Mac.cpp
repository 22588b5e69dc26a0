#include "Sim/Mac.hpp"

namespace sim {

namespace {

// The scenario's power, Wi-Fi, Focus and iCloud, as the Mac had them when the app started.
void restoreServices(Mac& mac, const Scenario& scenario) {
    if (scenario.power) {
        mac.powerSources->setLaptop(scenario.power->batteryPercent, scenario.power->charging, scenario.power->onBattery);
    }
    if (scenario.wifi) {
        std::vector<std::optional<std::string>> known(scenario.wifi->knownNetworks.begin(),
                                                      scenario.wifi->knownNetworks.end());
        mac.wifi->setKnownNetworks(std::move(known));
        if (scenario.wifi->network) mac.wifi->join(*scenario.wifi->network);
        mac.location->changeInSystemSettings(scenario.wifi->locationAccess);
    }
    if (scenario.focus) {
        mac.focus->setAuthorizationStatus(scenario.focus->access);
        mac.focus->setFocused(scenario.focus->on);
    }
    if (scenario.iCloud) {
        for (const auto& [key, bytes] : scenario.iCloud->contents) mac.cloud->seed(key, CloudValue{bytes});
        if (!scenario.iCloud->signedIn) mac.cloudStore->signOut();
    }
}

}  // namespace

std::shared_ptr<Mac> Mac::create(rt::MainLoop& loop, const std::filesystem::path& home, const Scenario& scenario,
                                 Options options) {
    auto mac = std::make_shared<Mac>();
    mac->world = World::create(loop, home, scenario);
    mac->cloud = options.cloud ? options.cloud : Cloud::create(loop);
    // Kept in the home, so a relaunch on it finds what the last run's store held.
    mac->cloudStore = CloudKeyValueStore::create(mac->cloud, options.iCloudAccount,
                                                 home / "Library" / "SyncedPreferences" / "key-value-store.json");
    mac->globalPreferences = std::make_shared<GlobalPreferences>();
    mac->systemLog = std::make_shared<SystemLog>();
    mac->workspaceIcons = std::make_shared<WorkspaceIcons>();
    mac->powerSources = std::make_shared<PowerSources>(loop);
    mac->location = std::make_shared<LocationAuthorization>(loop);
    mac->wifi = std::make_shared<WiFi>(loop, mac->location);
    mac->distributedNotifications = std::make_shared<DistributedNotificationCenter>(loop);
    mac->focus = std::make_shared<Focus>(loop, mac->distributedNotifications);
    mac->notificationCenter = std::make_shared<NotificationCenter>(loop);
    mac->appleEvents = std::make_shared<AppleEvents>(loop);
    mac->borderlessWindows = std::make_shared<BorderlessWindows>(mac->world->changes());
    mac->hotKeys = std::make_shared<HotKeyRegistry>(loop);
    mac->processLauncher = std::make_shared<ProcessLauncher>(mac->world);
    mac->openedUrls = std::make_shared<OpenedUrls>();
    mac->loginItems = std::make_shared<LoginItemService>();
    mac->userDefaults = std::make_shared<UserDefaults>();
    mac->application = std::make_shared<ThisApplication>();
    mac->application->setRefusesActivation(scenario.faults.activationRefused);
    mac->fileManager = std::make_shared<FileManager>(home);
    mac->appearance = std::make_shared<SystemAppearance>(loop);
    mac->applicationAppearance = std::make_shared<ApplicationAppearance>(loop, mac->appearance);
    mac->fileViewer = std::make_shared<FileViewer>();
    mac->filePanels = std::make_shared<FilePanels>(loop, home);
    mac->desktopPictures = std::make_shared<DesktopPictures>(mac->world);
    restoreServices(*mac, scenario);
    return mac;
}

}  // namespace sim
