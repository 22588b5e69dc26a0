#include "Zorvel/SimulatedMac/SimulatedMacApp.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickView>

#include <unistd.h>

#include "Sim/ApplicationAppearance.hpp"
#include "Sim/DefaultScenario.hpp"
#include "Sim/DistributedNotificationCenter.hpp"
#include "Sim/LocationAuthorization.hpp"
#include "Sim/LoginItemService.hpp"
#include "Sim/UserDefaults.hpp"
#include "SimDesktop/KeyMapping.hpp"
#include "ZorvelCore/StoreHealth.hpp"
#include "Zorvel/PlaceholderWindow.hpp"
#include "Zorvel/QmlMovePromptWindow.hpp"
#include "Zorvel/QtTextMeasure.hpp"
#include "Zorvel/QtWindow.hpp"
#include "Zorvel/SimulatedMac/ClassicEngineOnWorld.hpp"
#include "Zorvel/SimulatedMac/NeighboursNotYetBuilt.hpp"
#include "Zorvel/UpdatesWithoutUpdater.hpp"
#include "Zorvel/ZorvelMain.hpp"

namespace zorvel {

namespace {

constexpr const char* bundleIdentifier = "com.tamblewick.zorvel";

// The problem-report window until its own part of the app builds it.
class ReportPlaceholder final : public ReportWindow {
public:
    explicit ReportPlaceholder(QmlViews& views) : window_(views, "Report a Problem", QSize(560, 520)) {}
    void show(std::optional<std::string>) override { window_.show(); }

private:
    PlaceholderWindow window_;
};

}  // namespace

SimulatedMacApp::SimulatedMacApp(QtMainLoop& loop, Options options) : loop_(loop), options_(std::move(options)) {
    auto scenario = sim::defaultScenario();
    scenario.thisProcess.bundleIdentifier = bundleIdentifier;
    scenario.thisProcess.arguments = options_.arguments;
    world_ = sim::World::create(loop_, options_.home, scenario);
    bundle_ = std::make_shared<sim::ThisBundle>(world_->mainBundle(), options_.home);
    if (options_.bundlePath) bundle_->setBundlePath(*options_.bundlePath);

    platform::RunningApplication self;
    self.processIdentifier = static_cast<platform::ProcessId>(::getpid());
    self.bundleIdentifier = bundleIdentifier;
    self.localizedName = "Zorvel";
    self.bundleURL = bundle_->bundlePath();
    registry_ = std::make_shared<sim::ProcessRegistry>(loop_, sim::ProcessRegistry::folderIn(options_.home), self);
    applications_ = std::make_shared<sim::MacApplications>(world_, registry_);
    hotKeys_ = std::make_shared<sim::HotKeyRegistry>(loop_);
    files_ = std::make_shared<sim::FileManager>(options_.home);
    preferences_ = std::make_shared<sim::ApplicationPreferences>(options_.home);
    power_ = std::make_shared<sim::PowerSources>(loop_);
    wifi_ = std::make_shared<sim::WiFi>(loop_, std::make_shared<sim::LocationAuthorization>(loop_));
    focus_ = std::make_shared<sim::Focus>(loop_, std::make_shared<sim::DistributedNotificationCenter>(loop_));
}

SimulatedMacApp::~SimulatedMacApp() {
    subscriptions_.clear();
    statusMenu_.reset();
    delegate_.reset();
}

std::optional<int> SimulatedMacApp::start() {
    UpdatesWithoutUpdater updates(world_->processInfo()->environment(), bundle_->bundleIdentifier());
    ZorvelMain::Services entry{bundle_, world_->processInfo(), applications_, updates.isUpdateTest()};
    if (auto status = ZorvelMain::handOverToRunningCopy(entry)) return status;
    registry_->announce();

    auto paths = ZorvelPaths(*world_->fileLocations());
    LegacyIdentity legacy({preferences_, bundle_, processes_, applications_,
                           [this](std::function<void()> work) { loop_.runInBackground(std::move(work)); }});
    ZorvelMain::carryOverIdentity(entry, legacy, IdentityLog(paths, loop_));

    views_ = std::make_unique<QmlViews>();
    simdesktop::DesktopServices desktopServices{world_, hotKeys_, power_, wifi_, focus_,
                                                [this](const std::string& url) {
                                                    if (!ZorvelMain::urlArguments({url}).empty()) {
                                                        delegate_->openUrls({url});
                                                    } else {
                                                        openedUrls_->open(url);
                                                    }
                                                }};
    desktop_ = std::make_unique<simdesktop::DesktopWindow>(views_->engine(), desktopServices);
    statusMenu_ = std::make_unique<StatusMenuWindow>(
        *views_, [this](const std::string& action, const platform::MenuItem* item) { delegate_->perform(action, item); },
        [this](const std::shared_ptr<platform::MenuItem>& item) { delegate_->willHighlight(item); });

    dockPresence_ = std::make_shared<DockPresence>(application_, loop_);
    delegate_ = std::make_shared<AppDelegate>(delegateServices());
    StoreEnvironment stores{paths, std::make_shared<StoreHealth>(AppEvents(paths, bundle_->bundlePath(), loop_)),
                            systemLog_, loop_};
    ZorvelMain::enterDockOrMenuBar(entry, *dockPresence_, stores);

    desktop_->show();
    delegate_->applicationDidFinishLaunching();
    subscriptions_.push_back(registry_->onActivate([this] {
        application_->activate(true);
        delegate_->applicationShouldHandleReopen(false);
    }));
    subscriptions_.push_back(
        registry_->onOpenUrls([this](const std::vector<std::string>& urls) { delegate_->openUrls(urls); }));
    subscriptions_.push_back(registry_->onTerminate([this] { quit(); }));
    application_->setOnTerminate([this] { quit(); });
    return std::nullopt;
}

void SimulatedMacApp::quit() {
    delegate_->applicationWillTerminate();
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

std::shared_ptr<HostEngine> SimulatedMacApp::makeEngine() { return classicEngineOn(loop_, *world_); }

std::shared_ptr<ShellModel> SimulatedMacApp::makeModel(std::shared_ptr<HostEngine> engine) {
    auto paths = ZorvelPaths(*world_->fileLocations());
    AppModelEnvironment environment{
        .loop = &loop_,
        .paths = paths,
        .storeHealth = std::make_shared<StoreHealth>(AppEvents(paths, bundle_->bundlePath(), loop_)),
        .systemLog = systemLog_,
        .accessibility = world_->accessibilityService(),
        .userDefaults = std::make_shared<sim::UserDefaults>(),
        .loginItems = std::make_shared<sim::LoginItemService>(),
        .applicationAppearance = std::make_shared<sim::ApplicationAppearance>(),
        .makeAppearanceOverlay = [] { return std::make_shared<NoAppearanceOverlay>(); },
        .makeRevealGestures = [](std::weak_ptr<AppModel>) { return std::make_shared<NoRevealGestures>(); },
        .makeSecondaryBar = [](std::weak_ptr<AppModel>) { return std::make_shared<NoSecondaryBar>(); },
    };
    model_ = std::make_shared<AppModelShell>(AppModel::make(std::move(engine), std::move(environment)));
    return model_;
}

void SimulatedMacApp::popUpMenu(StatusMenu menu, platform::Point inButton) {
    auto icon = delegate_->engine().statusIcon();
    auto window = icon && icon->button() ? icon->button()->window() : std::nullopt;
    if (!window) return;
    // The button's own coordinates start at its top left; the Mac's global space is y down from the top.
    double top = world_->displays().primaryDisplayHeight() - window->frame.maxY();
    auto at = desktop_->screenPoint({window->frame.minX() + inButton.x, top + inButton.y});
    statusMenu_->popUp(std::move(menu), at);
}

AppDelegateServices SimulatedMacApp::delegateServices() {
    auto paths = ZorvelPaths(*world_->fileLocations());
    AppDelegateServices s;
    s.loop = &loop_;
    s.application = application_;
    s.workspace = world_->workspace();
    s.accessibility = world_->accessibilityService();
    s.mainBundle = bundle_;
    s.processInfo = world_->processInfo();
    s.hotKeys = hotKeys_;
    s.systemLog = systemLog_;
    s.urlOpener = openedUrls_;
    s.measure = std::make_shared<QtTextMeasure>();
    s.events = std::make_shared<AppEvents>(paths, bundle_->bundlePath(), loop_);
    s.updates = std::make_shared<UpdatesWithoutUpdater>(world_->processInfo()->environment(), bundle_->bundleIdentifier());
    s.dockPresence = dockPresence_;
    s.currentModifierFlags = [] { return simdesktop::macFlags(QGuiApplication::queryKeyboardModifiers()); };
    s.makeClassicEngine = [this] { return makeEngine(); };
    s.makeModel = [this](std::shared_ptr<HostEngine> engine) { return makeModel(std::move(engine)); };
    auto remember = [this](QQuickView& view) {
        for (const auto& known : windows_)
            if (known->title() == view.title().toStdString() && known->isVisible()) return;
        windows_.push_back(std::make_shared<QtWindow>(&view));
        application_->addWindow(windows_.back());
    };
    s.makeSettingsWindow = [this, remember](std::shared_ptr<ShellModel>) {
        return std::make_shared<PlaceholderWindow>(*views_, "Zorvel Settings", QSize(980, 700),
                                                   [this, remember](QQuickView& view) {
                                                       remember(view);
                                                       model().setSettingsOpen(true);
                                                       QObject::connect(&view, &QWindow::visibleChanged, &view,
                                                                        [this](bool visible) {
                                                                            if (!visible) model().setSettingsOpen(false);
                                                                        },
                                                                        Qt::UniqueConnection);
                                                   });
    };
    s.makeSearchPanel = [this, remember](std::shared_ptr<ShellModel>) {
        return std::make_shared<PlaceholderWindow>(*views_, "Search Menu Bar Items", QSize(640, 420), remember);
    };
    s.makeOnboarding = [this, remember](std::shared_ptr<ShellModel>) {
        return std::make_shared<PlaceholderWindow>(*views_, "Welcome to Zorvel", QSize(720, 520), remember);
    };
    s.makeMover = [this](std::shared_ptr<ShellModel> model) {
        MoveToApplicationsServices services{application_, bundle_, files_, processes_, {},
                                            [this](const std::filesystem::path& path) {
                                                openedUrls_->open("file://" + path.string());
                                            },
                                            [this](MoveView view) {
                                                auto window = std::make_shared<QmlMovePromptWindow>(*views_,
                                                                                                    std::move(view));
                                                windows_.push_back(std::make_shared<QtWindow>(window->window()));
                                                application_->addWindow(windows_.back());
                                                return window;
                                            }};
        return std::make_shared<MoveToApplicationsController>(services, model);
    };
    s.reportWindow = std::make_shared<ReportPlaceholder>(*views_);
    s.popUpMenu = [this](StatusMenu menu, platform::Point inButton) { popUpMenu(std::move(menu), inButton); };
    return s;
}

}  // namespace zorvel
