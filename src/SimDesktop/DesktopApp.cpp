// The engines name members "slots", one of Qt's keywords: they come in before any Qt header.
#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"

#include "SimDesktop/DesktopApp.hpp"

#include <unistd.h>

#include <algorithm>

#include "Runtime/SpawnFor.hpp"
#include "Sim/ApplicationPreferences.hpp"
#include "Sim/Coordinates.hpp"
#include "Sim/DefaultScenario.hpp"
#include "Sim/HostIdentity.hpp"
#include "Sim/MacApplications.hpp"
#include "SimDesktop/ApplicationArtwork.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "ZorvelUI/Search/MenuBarGestures.hpp"
#include "ZorvelUI/Search/SecondaryBar.hpp"
#include "Zorvel/AppModelShell.hpp"
#include "Zorvel/QtTextMeasure.hpp"
#include "Zorvel/IdentityLog.hpp"
#include "Zorvel/LegacyIdentity.hpp"
#include "Sim/BundleInfoFile.hpp"
#include "Sim/Bundles.hpp"
#include "Sim/TrustedRoots.hpp"
#include "Updater/QtHttpClient.hpp"
#include "Updater/Relaunch.hpp"
#include "Updater/Updater.hpp"
#include "Zorvel/UpdateController.hpp"
#include "ZorvelCore/JSONStore.hpp"
#include "ZorvelUI/Appearance/MenuBarOverlay.hpp"
#include "ZorvelUI/Design/SheetPanel.hpp"
#include "ZorvelUI/Rules/FocusGate.hpp"
#include "ZorvelUI/Rules/LocationGate.hpp"
#include "ZorvelUI/Rules/Notifier.hpp"
#include "ZorvelUI/Rules/TriggerLog.hpp"
#include "Sim/HardwareModel.hpp"
#include "Sim/UserFolders.hpp"
#include "Zorvel/QtReportTransport.hpp"
#include "Zorvel/ReportConfig.hpp"
#include "ZorvelCore/LocalCalendar.hpp"

namespace simdesktop {

namespace {

constexpr const char* releaseIdentifier = "com.tamblewick.zorvel";

// How far the right edge of `bundle`'s first item stands from the right end of the bar.
std::optional<double> distanceFromEnd(sim::World& world, const std::string& bundle) {
    auto& bar = world.menuBar();
    const double right = world.displays().blueprints().front().frame.maxX();
    const auto pid = world.applications().pidOf(bundle);
    const auto ids = pid ? bar.itemsOf(*pid) : std::vector<sim::ItemId>{};
    const auto placed = ids.empty() ? std::nullopt : bar.placed(ids.front());
    if (!placed) return std::nullopt;
    return right - placed->frame.maxX();
}

// Where this Mac's person once put Zorvel's items, as distances of their right edges from the right end of
// the bar: the icon just left of the system's items, the hidden lane from Backblaze to Alfred, Dropbox and
// Google Drive always hidden, so that what stays shown fits right of the notch once the hidden lanes are
// tucked away. Without them a first start seats the items at the left end of the status area, here under
// the notch. The bar seats a new item right of the nearest item leftwards whose right edge stands at least
// its remembered distance from the end; the separators are made before the icon and each left of the ones
// made before it, so each is remembered at its neighbour's distance as the bar stands without Zorvel (less a
// little, as the sums may differ in their last digits).
void rememberZorvelsPlaces(sim::World& world) {
    auto& bar = world.menuBar();
    bar.setRememberedPosition(releaseIdentifier, "zorvel-icon-v2", 255);
    const auto alfred = distanceFromEnd(world, "com.runningwithcrayons.Alfred");
    const auto drive = distanceFromEnd(world, "com.google.drivefs");
    if (!alfred || !drive) return;
    bar.setRememberedPosition(releaseIdentifier, "zorvel-hidden-separator-v2", *alfred - 0.5);
    bar.setRememberedPosition(releaseIdentifier, "zorvel-always-hidden-separator-v2", *drive - 0.5);
}

// From OS 27 on the GoldenGate engine keeps its icon and two chains of spacers, made in this order: the icon,
// the hidden chain from its fill leftwards (fill, separator, wide), then the always-hidden chain (fill,
// separator). The hidden chain stands right of Rectangle, so that the camera housing hides the left end of
// the shown lane, and the always-hidden one right of Google Drive. The bar seats a new item right of the
// nearest item leftwards whose right edge stands at least its remembered distance from the end: a chain's
// first item is remembered at its neighbour's distance as it will be then, each further one just past the
// one made before.
void rememberGoldenGatePlaces(sim::World& world) {
    auto& bar = world.menuBar();
    // An item's room on the bar: its length (the icon is square, 22) and the padding, then the gap.
    auto slot = [&](double length) { return length + bar.itemPadding() + bar.itemGap(); };
    struct Made {
        const char* name;
        double length;  // as made: each spacer at rest
    };
    auto rememberChain = [&](double neighbour, const std::vector<Made>& chain) {
        double madeBefore = neighbour;  // the right edge of the item made before, as a distance from the end
        for (std::size_t i = 0; i < chain.size(); ++i) {
            bar.setRememberedPosition(releaseIdentifier, chain[i].name, i == 0 ? neighbour - 0.5 : madeBefore + 1);
            if (i > 0) madeBefore += slot(chain[i - 1].length);
        }
    };
    const auto rectangle = distanceFromEnd(world, "com.knollsoft.Rectangle");
    const auto drive = distanceFromEnd(world, "com.google.drivefs");
    bar.setRememberedPosition(releaseIdentifier, "zorvel-icon-v2", 255);
    if (!rectangle || !drive) return;
    const double icon = slot(22);
    rememberChain(*rectangle + icon,
                  {{"zorvel-hidden-fill-v1", 1}, {"zorvel-hidden-separator-v2", 0}, {"zorvel-hidden-wide-v1", 0}});
    rememberChain(*drive + icon + slot(1) + slot(0) + slot(0),
                  {{"zorvel-always-hidden-fill-v1", 2}, {"zorvel-always-hidden-separator-v2", 0}});
}

}  // namespace

// A copy started from elsewhere than Applications is really there on the Mac, as a downloaded app is, so
// that moving it can succeed.
void DesktopApp::placeCopyAt(const std::filesystem::path& bundlePath, const platform::MainBundle& app) {
    std::filesystem::create_directories(options_.home / "Applications");
    auto real = options_.home / bundlePath.lexically_normal().relative_path();
    if (sim::BundleInfoFile::read(real)) return;
    std::map<std::string, std::string> entries{{"CFBundleIdentifier", releaseIdentifier}, {"CFBundleName", "Zorvel"}};
    if (auto version = app.infoValue("CFBundleShortVersionString")) entries["CFBundleShortVersionString"] = *version;
    if (auto build = app.infoValue("CFBundleVersion")) entries["CFBundleVersion"] = *build;
    sim::BundleInfoFile::write(real, entries);
}

sim::Scenario DesktopApp::macFrom(std::optional<sim::Scenario> given, const std::vector<std::string>& arguments,
                                  std::optional<platform::OperatingSystemVersion> osVersion) {
    auto scenario = given ? std::move(*given) : sim::defaultScenario();
    if (osVersion) scenario.thisProcess.osVersion = *osVersion;
    scenario.thisProcess.bundleIdentifier = releaseIdentifier;
    // Sample settings of the problem-report service; a scenario may name its own.
    scenario.thisProcess.info.try_emplace(zorvel::reportEntries::service, "https://reports.tamblewick.com");
    scenario.thisProcess.info.try_emplace(zorvel::reportEntries::token, "zrv_live_5f0c2a9e7d1b4c3a8e6f0d2b");
    scenario.thisProcess.info.try_emplace(zorvel::reportEntries::supportEmail, "support@tamblewick.com");
    scenario.thisProcess.arguments.insert(scenario.thisProcess.arguments.end(), arguments.begin(), arguments.end());
    return scenario;
}

DesktopApp::DesktopApp(rt::MainLoop& loop, DesktopOptions options, std::shared_ptr<const DesignTokens> tokens)
    : loop_(loop), options_(std::move(options)) {
    std::filesystem::create_directories(options_.home);
    // A given scenario says itself where Zorvel's items were, if anywhere: nothing is added to it.
    const bool defaultMac = !options_.scenario;
    mac_ = sim::Mac::create(loop_, options_.home, macFrom(std::move(options_.scenario), options_.arguments, options_.osVersion));
    mac_->world->setArtwork(applicationArtwork(tokens));
    windows_ = std::make_unique<AppWindows>(std::move(tokens), mac_->application);
    windowHotKeys_ = std::make_unique<WindowHotKeys>(mac_->hotKeys);
    // Zorvel's windows draw light or dark as the app's appearance says: its theme setting, or the Mac's.
    windows_->views().theme().follow(mac_->applicationAppearance);
    windows_->views().setWorkspace(mac_->openedUrls, mac_->fileViewer,
                                   zorvel::ZorvelPaths(*mac_->world->fileLocations()).root());
    auto& world = *mac_->world;
    if (defaultMac && world.barDrawnByAgent()) {
        rememberGoldenGatePlaces(world);
    } else if (defaultMac) {
        rememberZorvelsPlaces(world);
    }
    bundle_ = std::make_shared<sim::ThisBundle>(world.mainBundle(), options_.home);
    if (options_.bundlePath) {
        placeCopyAt(*options_.bundlePath, *world.mainBundle());
        bundle_->setBundlePath(*options_.bundlePath);
    }
    // Copies of the desktop started on the same home are the same Mac's other processes.
    platform::RunningApplication self;
    self.processIdentifier = static_cast<platform::ProcessId>(::getpid());
    self.bundleIdentifier = releaseIdentifier;
    self.localizedName = "Zorvel";
    registry_ = std::make_shared<sim::ProcessRegistry>(loop_, sim::ProcessRegistry::folderIn(options_.home), self);
    runningApplications_ = std::make_shared<sim::MacApplications>(mac_->world, registry_);
    dockPresence_ = std::make_shared<zorvel::DockPresence>(mac_->application, loop_);
    events_ = std::make_shared<zorvel::AppEvents>(zorvel::ZorvelPaths(*world.fileLocations()), bundle_->bundlePath(),
                                                  loop_);
    // One for the process: the start-up read and the model's stores must see the same files set aside.
    storeHealth_ = std::make_shared<zorvel::StoreHealth>(*events_);
    windows_->setWindowCentre([weak = world.weak()] {
        auto world = weak.lock();
        auto display = world ? world->displays().mainDisplay() : std::nullopt;
        if (!display) return platform::Point{};
        auto frame = sim::toGlobal(display->frame, world->displays().primaryDisplayHeight());
        return platform::Point{frame.midX(), frame.midY()};
    });
}

DesktopApp::~DesktopApp() {
    if (auto menu = windows_->statusMenu()) menu->close();
}

std::shared_ptr<zorvel::MenuBarEngine> DesktopApp::engine() const { return engine_; }

bool DesktopApp::launchTuckDone() const { return activity_ && activity_->launchTuckDone(); }

void DesktopApp::setOnAppStateChanged(std::function<void()> callback) { onAppStateChanged_ = std::move(callback); }

bool DesktopApp::reconcileBusy() const { return activity_ && activity_->runInFlight(); }

zorvel::EngineServices DesktopApp::engineServices() const {
    auto& world = *mac_->world;
    return {loop_,
            world.screens(),
            world.workspace(),
            world.statusBar(),
            world.accessibilityService(),
            world.events(),
            world.cursor(),
            world.inputActivity(),
            world.screenCapture(),
            world.processInfo(),
            world.fileLocations(),
            mac_->processLauncher,
            bundle_,
            mac_->systemLog};
}

std::shared_ptr<zorvel::HostEngine> DesktopApp::keep(std::shared_ptr<zorvel::HostEngine> engine,
                                                     std::shared_ptr<const zorvel::EngineActivity> activity) {
    activity_ = std::move(activity);
    engine_ = std::move(engine);
    return engine_;
}

zorvel::ZorvelMain::Services DesktopApp::entryServices() const {
    return {bundle_, mac_->world->processInfo(), runningApplications_, false};
}

std::optional<int> DesktopApp::launch() {
    if (auto status = handOver()) return status;
    finishLaunching();
    return std::nullopt;
}

std::optional<int> DesktopApp::handOver() {
    if (auto status = zorvel::ZorvelMain::handOverToRunningCopy(entryServices())) return status;
    registry_->announce();
    return std::nullopt;
}

void DesktopApp::finishLaunching() {
    auto entry = entryServices();
    zorvel::LegacyIdentity legacy({
        std::make_shared<sim::ApplicationPreferences>(options_.home),
        bundle_,
        mac_->processLauncher,
        runningApplications_,
        [this](std::function<void()> work) { loop_.runInBackground(std::move(work)); },
    });
    zorvel::ZorvelMain::carryOverIdentity(entry, legacy,
                                          zorvel::IdentityLog(zorvel::ZorvelPaths(*mac_->world->fileLocations()), loop_));

    delegate_ = std::make_shared<zorvel::AppDelegate>(delegateServices());
    std::weak_ptr<zorvel::AppDelegate> menuTarget = delegate_;
    windows_->setMenuActions(
        rt::callbackFor(menuTarget,
                        [](zorvel::AppDelegate& delegate, const std::string& action,
                           const platform::MenuItem* item) { delegate.perform(action, item); }),
        rt::callbackFor(menuTarget, &zorvel::AppDelegate::willHighlight),
        rt::callbackFor(menuTarget, &zorvel::AppDelegate::menuDidClose));
    zorvel::StoreEnvironment stores{zorvel::ZorvelPaths(*mac_->world->fileLocations()), storeHealth_, mac_->systemLog,
                                    loop_};
    zorvel::ZorvelMain::enterDockOrMenuBar(entry, *dockPresence_, stores);

    registry_->onOpenUrls(rt::callbackFor(menuTarget, &zorvel::AppDelegate::openUrls));
    // A settings link that a view hands to the system comes back to the app, on its main loop.
    mac_->openedUrls->registerSchemes({"zorvel", "zorvel-dev"}, [this, menuTarget](const std::string& url) {
        rt::postFor(loop_, menuTarget, [url](zorvel::AppDelegate& delegate) { delegate.openUrls({url}); });
    });
    delegate_->applicationDidFinishLaunching();
    if (auto urls = zorvel::ZorvelMain::urlArguments(options_.arguments); !urls.empty()) delegate_->openUrls(urls);
}

void DesktopApp::terminate() {
    if (delegate_) delegate_->applicationWillTerminate();
}

zorvel::AppDelegateServices DesktopApp::delegateServices() {
    auto& world = *mac_->world;
    zorvel::AppDelegateServices s;
    s.loop = &loop_;
    s.application = mac_->application;
    s.workspace = world.workspace();
    s.accessibility = world.accessibilityService();
    s.mainBundle = bundle_;
    s.processInfo = world.processInfo();
    s.hotKeys = mac_->hotKeys;
    s.systemLog = mac_->systemLog;
    s.urlOpener = mac_->openedUrls;
    s.measure = std::make_shared<zorvel::QtTextMeasure>();
    s.events = events_;
    s.updates = makeUpdates();
    s.dockPresence = dockPresence_;
    s.currentModifierFlags = [weak = world.weak()]() -> platform::EventFlags {
        auto world = weak.lock();
        return world && world->input().commandKeyDown() ? platform::eventFlags::command : 0;
    };
    s.makeClassicEngine = [this] {
        auto engine = zorvel::classic::ClassicEngine::make(engineServices(), {});
        return keep(engine, engine);
    };
    s.makeGoldenGateEngine = [this] {
        auto engine = zorvel::goldengate::GoldenGateEngine::make(engineServices(), {});
        return keep(engine, engine);
    };
    s.makeModel = [this](std::shared_ptr<zorvel::HostEngine> engine) { return makeModel(std::move(engine)); };
    auto reportWindow = windows_->makeReportWindow(reportWindowOptions());
    reportWindow_ = reportWindow;
    s.makeSettingsWindow = [this, report = std::weak_ptr(reportWindow)](std::shared_ptr<zorvel::ShellModel>) {
        zorvel::SettingsWindowParts parts;
        parts.model = model_;
        parts.loop = &loop_;
        parts.reports.openReport = [report] {
            if (auto window = report.lock()) window->show(std::nullopt);
        };
        parts.reports.sendingAllowed = [consent = reportConsent_] { return consent->sendingAllowed(); };
        // Export… and Import… ask through the Mac's save and open panels, as sheets on Settings.
        parts.chooseFile = [sheets = zorvel::design::SheetPanel(mac_->application, mac_->filePanels)](
                               const platform::FilePanel& panel, std::function<void(std::filesystem::path)> chosen) {
            sheets.present(panel, std::move(chosen));
        };
        parts.triggers = triggersPaneServices();
        parts.menuBarColor =
            std::make_shared<zorvel::design::MenuBarColor>(mac_->world->screens(), mac_->desktopPictures, loop_);
        // The update's relaunch reopens the last pane shown.
        parts.onPaneShown = [resume = std::weak_ptr(resume_)](const std::string& pane) {
            if (auto shared = resume.lock()) shared->pane = pane;
        };
        return windows_->makeSettingsWindow(std::move(parts));
    };
    s.makeSearchPanel = [this](std::shared_ptr<zorvel::ShellModel>) { return windows_->makeSearchPanel(model_); };
    s.makeOnboarding = [this](std::shared_ptr<zorvel::ShellModel>) {
        return windows_->makeOnboarding(model_, loop_, mac_->world->accessibilityService());
    };
    s.makeMover = [this](std::shared_ptr<zorvel::ShellModel> model) {
        zorvel::MoveToApplicationsServices move{
            mac_->application, bundle_, mac_->fileManager, mac_->processLauncher, {},
            [finder = mac_->fileViewer](const std::filesystem::path& path) { finder->selectFiles({path}); },
            [this](zorvel::MoveView view) { return windows_->makeMovePrompt(std::move(view)); }};
        return std::make_shared<zorvel::MoveToApplicationsController>(move, model);
    };
    s.reportWindow = reportWindow;
    s.popUpMenu = [this](zorvel::StatusMenu menu, platform::Point inButton) { popUpMenu(std::move(menu), inButton); };
    return s;
}

// The Triggers pane's "Other App…" runs the Mac's open panel over its applications; a bundle says what it is
// through its information file.
zorvel::TriggersPaneServices DesktopApp::triggersPaneServices() {
    zorvel::TriggersPaneServices services;
    services.application = mac_->application;
    services.chooseApplication = [sheets = zorvel::design::SheetPanel(mac_->application, mac_->filePanels),
                                  applications = mac_->world->fileRoot() / "Applications"](
                                     std::function<void(std::filesystem::path)> chosen) {
        sheets.present(zorvel::QmlSettingsWindow::applicationPanel(applications), std::move(chosen));
    };
    services.bundleIdentifier = [](const std::filesystem::path& bundle) -> std::optional<std::string> {
        auto entries = sim::BundleInfoFile::read(bundle);
        if (!entries) return std::nullopt;
        auto found = entries->find("CFBundleIdentifier");
        return found != entries->end() ? std::optional(found->second) : std::nullopt;
    };
    services.screenVisibleHeight = [screens = mac_->world->screens()]() -> std::optional<double> {
        auto screen = screens->mainScreen();
        return screen ? std::optional(screen->visibleFrame.size.height) : std::nullopt;
    };
    return services;
}

std::shared_ptr<zorvel::UpdateService> DesktopApp::makeUpdates() {
    auto& world = *mac_->world;
    zorvel::UpdateControllerServices services;
    services.loop = &loop_;
    services.mainBundle = bundle_;
    services.processInfo = world.processInfo();
    services.systemLog = mac_->systemLog;
    services.events = events_;
    services.storedSettings = [this] {
        zorvel::StoreEnvironment stores{zorvel::ZorvelPaths(*mac_->world->fileLocations()),
                                        storeHealth_, mac_->systemLog, loop_};
        return zorvel::JSONStore<zorvel::Settings>::peek(stores, "settings.json", zorvel::Settings());
    };
    services.dataFolder = zorvel::ZorvelPaths(*world.fileLocations()).root();
    resume_ = std::make_shared<zorvel::SettingsUpdateResume>(zorvel::SettingsUpdateResume::Services{
        &loop_, mac_->application, bundle_, world.fileLocations(), mac_->systemLog});
    services.resume = resume_;
    services.autoInstall = std::make_shared<zorvel::UpdateAutoInstall>(loop_, mac_->application);
    services.driver.mainBundle = bundle_;
    services.driver.systemLog = mac_->systemLog;
    services.driver.urlOpener = mac_->openedUrls;
    services.driver.makeWindow = [this, host = services.driver.vendorHost](zorvel::UpdateSession& session) {
        return windows_->makeUpdateWindow(session, host);
    };
    services.makeUpdater = [this](std::shared_ptr<updater::UserDriver> driver,
                                  std::weak_ptr<updater::UpdaterDelegate> delegate) {
        updater::UpdaterConfiguration configuration;
        configuration.loop = &loop_;
        configuration.bundle = bundle_;
        configuration.process = mac_->world->processInfo();
        configuration.defaults = mac_->userDefaults;
        configuration.files = mac_->fileManager;
        configuration.bundles = std::make_shared<sim::Bundles>(mac_->fileManager);
        configuration.application = mac_->application;
        configuration.processes = mac_->processLauncher;
        configuration.log = mac_->systemLog;
        // The Mac's trusted roots: the system's and those its owner added; the program adds none.
        configuration.http = std::make_shared<updater::QtHttpClient>(
            updater::QtHttpClient::Options{.additionalTrustedRoots = sim::TrustedRoots::read(options_.home)});
        return std::shared_ptr<updater::SoftwareUpdater>(
            updater::Updater::make(std::move(configuration), std::move(driver), std::move(delegate)));
    };
    return std::make_shared<zorvel::UpdateController>(std::move(services));
}

bool DesktopApp::relaunchRequested() const {
    auto launches = mac_->processLauncher->launches();
    return std::ranges::any_of(launches, [this](const sim::ProcessLauncher::Launch& launch) {
        return launch.executable == "/bin/sh" && launch.arguments.size() == 3 &&
               launch.arguments[1] == updater::Relaunch::script && launch.arguments[2] == bundle_->bundlePath().string();
    });
}

zorvel::ReportWindowOptions DesktopApp::reportWindowOptions() {
    auto& world = *mac_->world;
    const auto dataFolder = zorvel::ZorvelPaths(*world.fileLocations()).root();
    reportConsent_ = std::make_shared<zorvel::ReportConsent>(dataFolder / "report.json");
    auto process = world.processInfo();
    const bool loopback = zorvel::reportLoopbackSwitch(process->arguments(), process->environment());
    return zorvel::ReportWindowOptions{
        .config = zorvel::makeReportConfig(*bundle_, dataFolder, world.accessibilityService(), reportConsent_),
        .services = {.loop = &loop_,
                     .transport = std::make_shared<zorvel::QtReportTransport>(
                         zorvel::QtReportTransport::Options{.allowLoopbackHttp = loopback}),
                     .bundle = bundle_,
                     .process = process,
                     .hardware = std::make_shared<sim::HardwareModel>(),
                     .folders = std::make_shared<sim::UserFolders>(options_.home),
                     .pasteboard = pasteboard_,
                     .mail = mail_,
                     .finder = mac_->fileViewer,
                     .urls = mac_->openedUrls,
                     .clock = zorvel::clockOf(loop_),
                     .calendar = zorvel::LocalCalendar::current()},
    };
}

std::shared_ptr<zorvel::ShellModel> DesktopApp::makeModel(std::shared_ptr<zorvel::HostEngine> engine) {
    auto& world = *mac_->world;
    zorvel::ZorvelPaths paths(*world.fileLocations());
    auto triggerLog = std::make_shared<zorvel::TriggerLog>(loop_, paths, *bundle_);
    zorvel::AppModelEnvironment environment{
        .loop = &loop_,
        .paths = paths,
        .storeHealth = storeHealth_,
        .systemLog = mac_->systemLog,
        .accessibility = world.accessibilityService(),
        .userDefaults = mac_->userDefaults,
        .loginItems = mac_->loginItems,
        .applicationAppearance = mac_->applicationAppearance,
        .mainBundle = bundle_,
        .processInfo = world.processInfo(),
        .cloudStore = mac_->cloudStore,
        .host = std::make_shared<sim::HostIdentity>("Simulated Mac", "SIMULATED-MAC"),
        .globalPreferences = mac_->globalPreferences,
        .processTable = mac_->processTable,
        .workspace = world.workspace(),
        .workspaceIcons = mac_->workspaceIcons,
        .processLauncher = mac_->processLauncher,
        .urlOpener = mac_->openedUrls,
        .appleEvents = mac_->appleEvents,
        .rules = {.monitors = {world.workspace(), mac_->distributedNotifications, mac_->powerSources, mac_->wifi,
                               zorvel::FocusGate::create(loop_, mac_->focus, mac_->openedUrls)},
                  .locationGate = zorvel::LocationGate::create(loop_, mac_->location, mac_->openedUrls),
                  .notifier = zorvel::Notifier::create(loop_, mac_->notificationCenter, *bundle_, mac_->openedUrls,
                                                       triggerLog),
                  .triggerLog = triggerLog},
        .makeAppearanceOverlay =
            [this] {
                return zorvel::MenuBarOverlay::make(loop_, mac_->world->screens(), mac_->borderlessWindows,
                                                    [appearance = mac_->appearance] { return appearance->isDark(); });
            },
        .makeRevealGestures =
            [world = mac_->world](std::weak_ptr<zorvel::AppModel> model) {
                return zorvel::MenuBarGestures::make({.loop = &world->loop(),
                                                      .monitors = world->eventMonitors(),
                                                      .screens = world->screens(),
                                                      .self = world->applications().thisProcess()},
                                                     std::move(model));
            },
        .makeSecondaryBar =
            [this, world = mac_->world](std::weak_ptr<zorvel::AppModel> model) {
                auto screens = world->screens();
                // Named apart: the bar's own copy of `model` may be made from it before the panel's is.
                std::weak_ptr<zorvel::AppModel> pictured = model;
                return zorvel::SecondaryBar::make(
                    {.monitors = world->eventMonitors(),
                     .screens = screens,
                     .self = world->applications().thisProcess(),
                     .stateFolder = world->fileLocations()->homeDirectory() / "Library/Application Support/Zorvel",
                     .barColour = {},
                     .makePanel = [this, screens, pictured] {
                         return windows_->makeSecondaryBarPanel(pictured,
                                                                [screens] { return screens->primaryDisplayHeight(); });
                     }},
                    std::move(model));
            },
        .makeNotchNotice =
            [this, screens = mac_->world->screens()] {
                return zorvel::NotchNotice::make(
                    {.loop = &loop_, .screens = screens, .makePanel = [this, screens] {
                         return windows_->makeNoticePanel([screens] { return screens->primaryDisplayHeight(); });
                     }});
            },
    };
    model_ = zorvel::AppModel::make(std::move(engine), std::move(environment));
    auto told = [this] {
        if (onAppStateChanged_) onAppStateChanged_();
    };
    QObject::connect(model_.get(), &zorvel::AppModel::itemsChanged, model_.get(), told);
    QObject::connect(model_.get(), &zorvel::AppModel::hidingBlockedChanged, model_.get(), told);
    // The pane to reopen after an update's relaunch follows the pane Settings shows.
    QObject::connect(model_.get(), &zorvel::AppModel::currentSettingsPaneChanged, model_.get(),
                     [resume = std::weak_ptr(resume_), model = model_.get()] {
                         if (auto live = resume.lock()) live->pane = model->currentSettingsPane();
                     });
    return std::make_shared<zorvel::AppModelShell>(model_);
}

void DesktopApp::popUpMenu(zorvel::StatusMenu menu, platform::Point inButton) {
    auto icon = engine_ ? engine_->statusIcon() : nullptr;
    auto button = icon ? icon->button() : nullptr;
    auto window = button ? button->window() : std::nullopt;
    if (!window) return;
    // The button's own coordinates start at its top left and grow downwards, as on the bar.
    auto& world = *mac_->world;
    const auto& displays = world.displays();
    auto frame = sim::toGlobal(window->frame, displays.primaryDisplayHeight());
    // From OS 27 on every display's bar draws the icon: the menu hangs from the one the person clicked.
    if (world.barDrawnByAgent())
        if (auto clicked = world.menuBarAgent().hit(world.input().cursor());
            clicked && clicked->owner == world.applications().thisProcess())
            frame = clicked->frame;
    platform::Point topLeft{frame.minX() + inButton.x, frame.minY() + inButton.y};
    auto display = frame;
    for (const auto& blueprint : displays.blueprints()) {
        auto bounds = sim::toGlobal(blueprint.frame, displays.primaryDisplayHeight());
        if (bounds.contains({frame.midX(), frame.midY()})) display = bounds;
    }
    windows_->popUpStatusMenu(std::move(menu), topLeft, display);
}

}  // namespace simdesktop
