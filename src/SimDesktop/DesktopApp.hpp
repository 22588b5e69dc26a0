#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MenuBarEngine/EngineActivity.hpp"
#include "MenuBarEngine/EngineServices.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/Mac.hpp"
#include "Sim/ProcessRegistry.hpp"
#include "Sim/Scenario.hpp"
#include "Sim/ThisBundle.hpp"
#include "SimDesktop/AppWindows.hpp"
#include "SimDesktop/WindowHotKeys.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/ZorvelMain.hpp"
#include "Sim/MailComposer.hpp"
#include "Sim/Pasteboard.hpp"
#include "ZorvelCore/Reports/ReportConsent.hpp"
#include "ZorvelUI/SettingsUpdateResume.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Triggers/TriggersPresenter.hpp"

namespace simdesktop {

class DesignTokens;

struct DesktopOptions {
    // The simulated Mac's home: its data folder, preferences and Applications live here across runs.
    std::filesystem::path home;
    // The launch arguments of the simulated copy of Zorvel ("--open-settings", a zorvel:// URL).
    std::vector<std::string> arguments;
    // Where the copy runs from on the Mac; "/Applications/Zorvel.app" when absent.
    std::optional<std::filesystem::path> bundlePath;
    // The Mac to run on; the default Mac when absent. Zorvel keeps its own identity on it, and the launch
    // arguments above follow the scenario's own.
    std::optional<sim::Scenario> scenario = std::nullopt;
    // The Mac's OS version, over the scenario's; from 27 on the GoldenGate engine runs.
    std::optional<platform::OperatingSystemVersion> osVersion = std::nullopt;
};

// Zorvel running on the default simulated Mac: the Mac, then the app exactly as the process entry makes it
// (single instance, carry-over, Dock presence, the delegate over the engine for the Mac's OS version and the app model), with
// its windows as Qt windows. Everything runs on the given loop.
class DesktopApp {
public:
    // The Mac the desktop starts from: the given scenario (the default one when absent) with this app's
    // release identity and the launch arguments added, on the OS version given.
    static sim::Scenario macFrom(std::optional<sim::Scenario> scenario, const std::vector<std::string>& arguments,
                                 std::optional<platform::OperatingSystemVersion> osVersion = std::nullopt);

    DesktopApp(rt::MainLoop& loop, DesktopOptions options, std::shared_ptr<const DesignTokens> tokens);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // The process entry and the end of launching. Returns the exit status when another copy already runs on
    // this Mac (it was brought forward), else none: the app runs.
    std::optional<int> launch();
    // launch() in two steps, so the desktop can draw its window in between: the single-instance check (this
    // copy is announced when it goes on), then the rest of launching.
    std::optional<int> handOver();
    void finishLaunching();
    // The app is asked to quit: the stores are flushed.
    void terminate();

    sim::Mac& mac() const { return *mac_; }
    const std::shared_ptr<sim::Mac>& sharedMac() const { return mac_; }
    sim::World& world() const { return *mac_->world; }
    AppWindows& windows() const { return *windows_; }
    // After launch().
    zorvel::AppDelegate& delegate() const { return *delegate_; }
    // The problem-report window the delegate opens; null before launching.
    std::shared_ptr<zorvel::ReportWindow> reportWindow() const { return reportWindow_.lock(); }
    // The Mac's pasteboard and its Mail, as the report window uses them.
    sim::Pasteboard& pasteboard() const { return *pasteboard_; }
    sim::MailComposer& mail() const { return *mail_; }
    const std::shared_ptr<zorvel::AppModel>& model() const { return model_; }
    // The engine, once the delegate has made it; null before.
    std::shared_ptr<zorvel::MenuBarEngine> engine() const;
    bool launchTuckDone() const;
    // Runs whenever the model republishes its items or hiding becomes blocked or free; none by default.
    void setOnAppStateChanged(std::function<void()> callback);
    // A reconcile run is dragging or waiting for the person to leave the input alone first.
    bool reconcileBusy() const;
    // An update asked for Zorvel to start again once this copy has quit.
    bool relaunchRequested() const;

private:
    void placeCopyAt(const std::filesystem::path& bundlePath, const platform::MainBundle& app);
    zorvel::AppDelegateServices delegateServices();
    std::shared_ptr<zorvel::UpdateService> makeUpdates();
    zorvel::TriggersPaneServices triggersPaneServices();
    std::shared_ptr<zorvel::ShellModel> makeModel(std::shared_ptr<zorvel::HostEngine> engine);
    // The report window's configuration and services; makes the one consent the About pane reads too.
    zorvel::ReportWindowOptions reportWindowOptions();
    void popUpMenu(zorvel::StatusMenu menu, platform::Point inButton);
    zorvel::ZorvelMain::Services entryServices() const;
    zorvel::EngineServices engineServices() const;
    std::shared_ptr<zorvel::HostEngine> keep(std::shared_ptr<zorvel::HostEngine> engine,
                                             std::shared_ptr<const zorvel::EngineActivity> activity);

    rt::MainLoop& loop_;
    DesktopOptions options_;
    std::unique_ptr<AppWindows> windows_;
    std::unique_ptr<WindowHotKeys> windowHotKeys_;
    std::shared_ptr<sim::Mac> mac_;
    std::shared_ptr<sim::ThisBundle> bundle_;
    std::shared_ptr<sim::ProcessRegistry> registry_;
    std::shared_ptr<platform::RunningApplications> runningApplications_;
    std::shared_ptr<zorvel::DockPresence> dockPresence_;
    std::shared_ptr<zorvel::AppEvents> events_;
    std::shared_ptr<zorvel::StoreHealth> storeHealth_;
    // The engine the delegate made, and what the headless session asks of it.
    std::shared_ptr<zorvel::HostEngine> engine_;
    std::shared_ptr<const zorvel::EngineActivity> activity_;
    std::shared_ptr<zorvel::AppModel> model_;
    std::shared_ptr<zorvel::AppDelegate> delegate_;
    std::function<void()> onAppStateChanged_;
    std::shared_ptr<zorvel::SettingsUpdateResume> resume_;
    std::shared_ptr<zorvel::ReportConsent> reportConsent_;
    std::weak_ptr<zorvel::ReportWindow> reportWindow_;
    std::shared_ptr<sim::Pasteboard> pasteboard_ = std::make_shared<sim::Pasteboard>();
    std::shared_ptr<sim::MailComposer> mail_ = std::make_shared<sim::MailComposer>();
};

}  // namespace simdesktop
