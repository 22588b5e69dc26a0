#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sim/ApplicationPreferences.hpp"
#include "Sim/FileManager.hpp"
#include "Sim/Focus.hpp"
#include "Sim/HotKeyRegistry.hpp"
#include "Sim/MacApplications.hpp"
#include "Sim/OpenedUrls.hpp"
#include "Sim/PowerSources.hpp"
#include "Sim/ProcessLauncher.hpp"
#include "Sim/ProcessRegistry.hpp"
#include "Sim/SystemLog.hpp"
#include "Sim/ThisApplication.hpp"
#include "Sim/ThisBundle.hpp"
#include "Sim/WiFi.hpp"
#include "Sim/World.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/AppModelShell.hpp"
#include "Zorvel/QmlViews.hpp"
#include "Zorvel/QtMainLoop.hpp"
#include "Zorvel/StatusMenuWindow.hpp"

namespace zorvel {

// The whole program on a simulated Mac: the Mac (default scenario, its home a real folder), its services,
// the app shell over the Classic engine and the app model, and the desktop window that draws the Mac. The
// program's main, the headless session and the screenshot tool all start it the same way.
class SimulatedMacApp {
public:
    struct Options {
        std::filesystem::path home;
        std::vector<std::string> arguments;
        // The copy runs from here on the Mac ("/Applications/Zorvel.app" unless asked otherwise).
        std::optional<std::filesystem::path> bundlePath;
    };

    SimulatedMacApp(QtMainLoop& loop, Options options);
    ~SimulatedMacApp();

    // The process entry up to the event loop. An exit status when another copy runs on this Mac (it was
    // brought forward instead); none when this copy goes on.
    std::optional<int> start();

    sim::World& world() { return *world_; }
    AppDelegate& delegate() { return *delegate_; }
    AppModel& model() { return *model_->appModel(); }
    simdesktop::DesktopWindow& desktop() { return *desktop_; }
    StatusMenuWindow& statusMenu() { return *statusMenu_; }
    QmlViews& views() { return *views_; }
    const sim::SystemLog& systemLog() const { return *systemLog_; }

private:
    AppDelegateServices delegateServices();
    std::shared_ptr<HostEngine> makeEngine();
    std::shared_ptr<ShellModel> makeModel(std::shared_ptr<HostEngine> engine);
    void popUpMenu(StatusMenu menu, platform::Point inButton);
    void quit();

    QtMainLoop& loop_;
    Options options_;
    std::shared_ptr<sim::World> world_;
    std::shared_ptr<sim::ThisBundle> bundle_;
    std::shared_ptr<sim::ProcessRegistry> registry_;
    std::shared_ptr<sim::MacApplications> applications_;
    std::shared_ptr<sim::HotKeyRegistry> hotKeys_;
    std::shared_ptr<sim::FileManager> files_;
    std::shared_ptr<sim::ProcessLauncher> processes_ = std::make_shared<sim::ProcessLauncher>();
    std::shared_ptr<sim::SystemLog> systemLog_ = std::make_shared<sim::SystemLog>();
    std::shared_ptr<sim::OpenedUrls> openedUrls_ = std::make_shared<sim::OpenedUrls>();
    std::shared_ptr<sim::ThisApplication> application_ = std::make_shared<sim::ThisApplication>();
    std::shared_ptr<sim::ApplicationPreferences> preferences_;
    std::shared_ptr<sim::PowerSources> power_;
    std::shared_ptr<sim::DistributedNotificationCenter> distributed_;
    std::shared_ptr<sim::LocationAuthorization> location_;
    std::shared_ptr<sim::WiFi> wifi_;
    std::shared_ptr<sim::Focus> focus_;
    std::shared_ptr<DockPresence> dockPresence_;
    std::unique_ptr<QmlViews> views_;
    std::unique_ptr<simdesktop::DesktopWindow> desktop_;
    std::unique_ptr<StatusMenuWindow> statusMenu_;
    std::shared_ptr<AppModelShell> model_;
    std::shared_ptr<AppDelegate> delegate_;
    std::vector<platform::Subscription> subscriptions_;
    std::vector<std::shared_ptr<platform::Window>> windows_;
};

}  // namespace zorvel
