#include "Sim/Mac.hpp"

#include "Runtime/SpawnFor.hpp"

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

// What the current login session shows: the spacing in effect on the bar, and the login window's process
// started when the session began.
void showLoginSession(Mac& mac) {
    const auto spacing = mac.globalPreferences->valueInEffect("NSStatusItemSpacing");
    mac.world->menuBar().setSystemSpacing(spacing && spacing->is_number() ? std::optional(spacing->get<double>())
                                                                          : std::nullopt);
    const auto start = mac.globalPreferences->loginSessionStartedAt().value_or(rt::WallTime{});
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(start.time_since_epoch());
    auto& processes = mac.processTable->processes;
    std::erase_if(processes, [](const platform::ProcessRecord& p) { return p.commandName == "loginwindow"; });
    processes.push_back(platform::ProcessRecord{
        .pid = 100,
        .effectiveUserID = mac.processTable->realUserID(),
        .commandName = "loginwindow",
        .startSeconds = sinceEpoch.count() / 1'000'000,
        .startMicroseconds = static_cast<std::int32_t>(sinceEpoch.count() % 1'000'000),
    });
}

}  // namespace

void Mac::beginLoginSession() {
    globalPreferences->beginLoginSession(world->loop().wallNow());
    showLoginSession(*this);
}

std::shared_ptr<Mac> Mac::create(rt::MainLoop& loop, const std::filesystem::path& home, const Scenario& scenario,
                                 Options options) {
    auto mac = std::make_shared<Mac>();
    mac->world = World::create(loop, home, scenario);
    mac->cloud = options.cloud ? options.cloud : Cloud::create(loop);
    // Kept in the home, so a relaunch on it finds what the last run's store held.
    mac->cloudStore = CloudKeyValueStore::create(mac->cloud, options.iCloudAccount,
                                                 home / "Library" / "SyncedPreferences" / "key-value-store.json");
    mac->globalPreferences =
        std::make_shared<GlobalPreferences>(home / "Library" / "Preferences" / "ByHost" / ".GlobalPreferences.json");
    mac->processTable = std::make_shared<ProcessTable>();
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
    mac->permissions = std::make_shared<PermissionsFile>(
        home / "Library" / "Application Support" / "com.apple.TCC" / "permissions.json",
        PermissionsFile::Services{mac->location, mac->focus, mac->notificationCenter});
    // A home without a session yet is a Mac logging in for the first time.
    if (mac->globalPreferences->loginSessionStartedAt()) {
        showLoginSession(*mac);
    } else {
        mac->beginLoginSession();
    }
    mac->appleEvents->onLogOut(rt::callbackFor(std::weak_ptr(mac), &Mac::beginLoginSession));
    return mac;
}

}  // namespace sim
