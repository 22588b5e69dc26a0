#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MenuBarEngine/HostEngine.hpp"
#include "Platform/Accessibility.hpp"
#include "Platform/Application.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Platform/SystemLog.hpp"
#include "Platform/UrlOpener.hpp"
#include "Platform/Workspace.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/TaskSlot.hpp"
#include "ZorvelCore/AppEvents.hpp"
#include "Zorvel/DockPresence.hpp"
#include "Zorvel/HotKey.hpp"
#include "Zorvel/MenuRows.hpp"
#include "Zorvel/MoveToApplicationsController.hpp"
#include "Zorvel/ShellModel.hpp"
#include "Zorvel/ShellWindows.hpp"
#include "Zorvel/StatusMenu.hpp"
#include "Zorvel/UpdateService.hpp"

namespace zorvel {

// The services and builders the delegate is made from.
struct AppDelegateServices {
    rt::MainLoop* loop = nullptr;
    std::shared_ptr<platform::Application> application;
    std::shared_ptr<platform::Workspace> workspace;
    std::shared_ptr<platform::Accessibility> accessibility;
    std::shared_ptr<platform::MainBundle> mainBundle;
    std::shared_ptr<platform::ProcessInfo> processInfo;
    std::shared_ptr<platform::HotKeys> hotKeys;
    std::shared_ptr<platform::SystemLog> systemLog;
    std::shared_ptr<platform::UrlOpener> urlOpener;
    std::shared_ptr<const TextMeasure> measure;
    std::shared_ptr<AppEvents> events;
    std::shared_ptr<UpdateService> updates;
    std::shared_ptr<DockPresence> dockPresence;
    // The keyboard's modifier flags right now.
    std::function<platform::EventFlags()> currentModifierFlags;

    // Both required: the engine before OS 27 and the one from OS 27 on.
    std::function<std::shared_ptr<HostEngine>()> makeClassicEngine;
    std::function<std::shared_ptr<HostEngine>()> makeGoldenGateEngine;
    std::function<std::shared_ptr<ShellModel>(std::shared_ptr<HostEngine>)> makeModel;
    std::function<std::shared_ptr<SettingsWindowController>(std::shared_ptr<ShellModel>)> makeSettingsWindow;
    std::function<std::shared_ptr<SearchPanelController>(std::shared_ptr<ShellModel>)> makeSearchPanel;
    std::function<std::shared_ptr<OnboardingController>(std::shared_ptr<ShellModel>)> makeOnboarding;
    std::function<std::shared_ptr<MoveToApplicationsController>(std::shared_ptr<ShellModel>)> makeMover;
    std::shared_ptr<ReportWindow> reportWindow;
    // Pops a built status menu up below the icon, at a point in the button's own coordinates.
    std::function<void(StatusMenu, platform::Point)> popUpMenu;
};

// The application's delegate: it owns the engine, the model and the windows (each built on first use), runs
// the launch sequence, answers the icon, builds the status menu and performs its actions, keeps the hot keys,
// and handles URLs, reopening and termination. Main loop only.
class AppDelegate : public std::enable_shared_from_this<AppDelegate> {
public:
    static constexpr const char* helpPageURL = "https://zorvel.tamblewick.com/help";

    explicit AppDelegate(AppDelegateServices services);
    ~AppDelegate();

    HostEngine& engine();
    const std::shared_ptr<ShellModel>& model();
    SettingsWindowController& settingsWindow();
    SearchPanelController& searchPanel();

    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    void openUrls(const std::vector<std::string>& urls);
    // Whether the platform's default handling of reopening applies.
    bool applicationShouldHandleReopen(bool hasVisibleWindows);

    // The icon's button action, with the event of the click.
    void iconClicked(const platform::Event& event);
    StatusMenu buildMenu();
    // Runs a menu action (of the status menu or the main menu) named by its selector; false when unknown.
    bool perform(const std::string& action, const platform::MenuItem* sender = nullptr);
    void willHighlight(const std::shared_ptr<platform::MenuItem>& item);
    // The status menu closed, chosen or not.
    void menuDidClose();

    void registerHotKeys();
    void continueLaunch();

    // Read by tests.
    const std::vector<HotKey>& profileHotKeys() const { return profileHotKeys_; }

    static std::string keyEquivalent(const KeyShortcut& shortcut);

private:
    void configureIcon();
    void revealFromIcon(bool includeAlwaysHidden);
    void popUpMenu();
    void fitHeader(StatusMenu& menu);
    void showSettingsOnPane(std::optional<std::string> pane);
    void showOnboarding(bool reuseCurrent);
    bool hasLaunchArgument(const std::string& argument) const;
    static rt::Task<void> launchTask(std::weak_ptr<AppDelegate> weak, std::shared_ptr<ShellModel> model);
    void finishLaunching(const std::shared_ptr<ShellModel>& model);
    // The task holds the engine, not the delegate.
    static rt::Task<void> toggleEverything(std::shared_ptr<HostEngine> engine);
    std::shared_ptr<HostEngine> engineHolder() {
        engine();
        return engine_;
    }

    AppDelegateServices services_;
    std::shared_ptr<HostEngine> engine_;
    std::shared_ptr<ShellModel> model_;
    std::shared_ptr<SettingsWindowController> settingsWindow_;
    std::shared_ptr<SearchPanelController> searchPanel_;
    HotKeyCenter hotKeyCenter_;
    std::optional<HotKey> revealHotKey_;
    std::optional<HotKey> searchHotKey_;
    std::vector<HotKey> itemHotKeys_;
    std::vector<HotKey> profileHotKeys_;
    std::shared_ptr<OnboardingController> onboarding_;
    std::shared_ptr<MoveToApplicationsController> mover_;
    std::shared_ptr<MenuRows> statusMenuRows_;
    rt::TaskSlot launchTask_;
};

}  // namespace zorvel
