#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Runtime/MainLoop.hpp"
#include "Sim/AppleEvents.hpp"
#include "Sim/ApplicationAppearance.hpp"
#include "Sim/BorderlessWindows.hpp"
#include "Sim/Cloud.hpp"
#include "Sim/CloudKeyValueStore.hpp"
#include "Sim/DesktopPictures.hpp"
#include "Sim/DistributedNotificationCenter.hpp"
#include "Sim/FileManager.hpp"
#include "Sim/FilePanels.hpp"
#include "Sim/FileViewer.hpp"
#include "Sim/Focus.hpp"
#include "Sim/GlobalPreferences.hpp"
#include "Sim/HotKeyRegistry.hpp"
#include "Sim/LocationAuthorization.hpp"
#include "Sim/LoginItemService.hpp"
#include "Sim/NotificationCenter.hpp"
#include "Sim/OpenedUrls.hpp"
#include "Sim/PermissionsFile.hpp"
#include "Sim/PowerSources.hpp"
#include "Sim/ProcessLauncher.hpp"
#include "Sim/ProcessTable.hpp"
#include "Sim/Scenario.hpp"
#include "Sim/SystemAppearance.hpp"
#include "Sim/SystemLog.hpp"
#include "Sim/ThisApplication.hpp"
#include "Sim/UserDefaults.hpp"
#include "Sim/WiFi.hpp"
#include "Sim/WorkspaceIcons.hpp"
#include "Sim/World.hpp"

namespace sim {

// One whole simulated Mac: the menu-bar world and every other service, on one loop and one home folder.
// Several Macs signed in to one account share a Cloud. Tests, tools and the desktop window build one and hand
// its parts to the code under test as Platform services.
struct Mac {
    struct Options {
        // The iCloud account to sign in to; a new one of its own when absent.
        std::shared_ptr<Cloud> cloud;
        std::string iCloudAccount = "icloud-account";
    };

    static std::shared_ptr<Mac> create(rt::MainLoop& loop, const std::filesystem::path& home,
                                       const Scenario& scenario, Options options);
    static std::shared_ptr<Mac> create(rt::MainLoop& loop, const std::filesystem::path& home,
                                       const Scenario& scenario) {
        return create(loop, home, scenario, Options{});
    }

    // A new login session, as after a confirmed log-out: the stored global preferences take effect on the
    // bar and the login window's process starts again.
    void beginLoginSession();

    std::shared_ptr<World> world;
    std::shared_ptr<Cloud> cloud;
    std::shared_ptr<CloudKeyValueStore> cloudStore;
    // Kept in the home with the login session they belong to.
    std::shared_ptr<GlobalPreferences> globalPreferences;
    // The user's processes as the kernel lists them: the login window, started when the session began.
    std::shared_ptr<ProcessTable> processTable;
    std::shared_ptr<SystemLog> systemLog;
    std::shared_ptr<WorkspaceIcons> workspaceIcons;
    std::shared_ptr<PowerSources> powerSources;
    std::shared_ptr<LocationAuthorization> location;
    std::shared_ptr<WiFi> wifi;
    std::shared_ptr<DistributedNotificationCenter> distributedNotifications;
    std::shared_ptr<Focus> focus;
    std::shared_ptr<NotificationCenter> notificationCenter;
    // Keeps what the person granted the app in the home, across restarts.
    std::shared_ptr<PermissionsFile> permissions;
    std::shared_ptr<AppleEvents> appleEvents;
    // This app's borderless windows (the menu-bar overlay).
    std::shared_ptr<BorderlessWindows> borderlessWindows;
    std::shared_ptr<HotKeyRegistry> hotKeys;
    std::shared_ptr<ProcessLauncher> processLauncher;
    std::shared_ptr<OpenedUrls> openedUrls;
    std::shared_ptr<LoginItemService> loginItems;
    std::shared_ptr<UserDefaults> userDefaults;
    std::shared_ptr<ThisApplication> application;
    std::shared_ptr<FileManager> fileManager;
    // Light or Dark, as the person picks it; the app's windows follow it unless the app sets its own.
    std::shared_ptr<SystemAppearance> appearance;
    std::shared_ptr<ApplicationAppearance> applicationAppearance;
    // The Finder: which files it was asked to show.
    std::shared_ptr<FileViewer> fileViewer;
    // Save and open panels, answered from a script or by the person at the desktop.
    std::shared_ptr<FilePanels> filePanels;
    // The picture each display shows, as the workspace reads it.
    std::shared_ptr<DesktopPictures> desktopPictures;
};

}  // namespace sim
