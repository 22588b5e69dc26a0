#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MockHostEngine.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/DefaultScenario.hpp"
#include "Sim/Mac.hpp"
#include "Sim/ThisBundle.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "FakeUpdateModel.hpp"
#include "Zorvel/UpdateController.hpp"

namespace shelltest {

using namespace zorvel;

// The model as far as the shell sees it, recording what the shell asks of it.
class FakeModel final : public ShellModel {
public:
    Settings settingsValue;
    ProfileSet profileSet;
    std::optional<std::string> pane;
    std::set<std::string> problems;
    std::function<void()> shortcutsChanged;
    std::function<void(bool)> dockPresenceChanged;
    std::function<void()> replayOnboarding;
    bool started = false;
    int toggles = 0;
    int sorts = 0;
    std::vector<rt::Uuid> switched;
    std::vector<std::string> activated;
    bool secondaryBar = false;
    std::vector<bool> secondaryBarToggles;
    int declines = 0;
    int flushes = 0;
    std::string hotkey = "⌥⌘S";

    rt::Task<void> start() override {
        started = true;
        co_return;
    }
    const Settings& settings() const override { return settingsValue; }
    const ProfileSet& profiles() const override { return profileSet; }
    std::optional<std::string> pendingSettingsPane() const override { return pane; }
    void setPendingSettingsPane(std::optional<std::string> value) override { pane = std::move(value); }
    std::set<std::string> shortcutProblems() const override { return problems; }
    void setShortcutProblems(std::set<std::string> value) override { problems = std::move(value); }
    void setOnShortcutsChanged(std::function<void()> callback) override { shortcutsChanged = std::move(callback); }
    void setOnDockPresenceChanged(std::function<void(bool)> callback) override {
        dockPresenceChanged = std::move(callback);
    }
    void setOnReplayOnboarding(std::function<void()> callback) override { replayOnboarding = std::move(callback); }
    std::function<void()> onReplayOnboarding() const override { return replayOnboarding; }
    void toggleReveal() override { ++toggles; }
    bool sortMyBar() override {
        ++sorts;
        return true;
    }
    void switchToProfile(const rt::Uuid& id) override { switched.push_back(id); }
    void activateItem(const std::string& key) override { activated.push_back(key); }
    bool secondaryBarEnabled() const override { return secondaryBar; }
    void toggleSecondaryBar(bool includeAlwaysHidden) override { secondaryBarToggles.push_back(includeAlwaysHidden); }
    std::string menuStatusHotkey() const override { return hotkey; }
    void declineMoveToApplications() override {
        ++declines;
        settingsValue.moveToApplicationsDeclined = true;
    }
    void flushStoresForTermination(double) override { ++flushes; }
    std::shared_ptr<UpdateModel> updateModel() override { return updates; }

    std::shared_ptr<FakeUpdateModel> updates = std::make_shared<FakeUpdateModel>();
};

// Every character 7 points wide (bold 8), whatever the font size: widths stay easy to reckon.
class FakeMeasure final : public TextMeasure {
public:
    double width(std::string_view text, const FontSpec& font) const override {
        double count = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) ++count;
        return count * (font.weight == FontSpec::Weight::bold ? 8 : 7);
    }
    double lineHeight(const FontSpec&) const override { return 16; }
    double inkHeight(std::string_view, const FontSpec&) const override { return 12; }
    double menuFontSize() const override { return 13; }
};

struct Windows {
    int settingsShown = 0;
    int searchShown = 0;
    int searchToggled = 0;
    int onboardingCreated = 0;
    int onboardingShown = 0;
    std::vector<std::optional<std::string>> reports;
    std::vector<std::optional<std::string>> panesAtSettingsShow;
};

class CountingSettings final : public SettingsWindowController {
public:
    CountingSettings(Windows& windows, std::shared_ptr<ShellModel> model) : windows_(windows), model_(model) {}
    void show() override {
        ++windows_.settingsShown;
        windows_.panesAtSettingsShow.push_back(model_->pendingSettingsPane());
    }
    std::optional<std::string> paneForUpdate() const override { return std::nullopt; }

private:
    Windows& windows_;
    std::shared_ptr<ShellModel> model_;
};

class CountingSearch final : public SearchPanelController {
public:
    explicit CountingSearch(Windows& windows) : windows_(windows) {}
    void show() override { ++windows_.searchShown; }
    void toggle() override { ++windows_.searchToggled; }
    void hide() override {}

private:
    Windows& windows_;
};

class CountingOnboarding final : public OnboardingController {
public:
    explicit CountingOnboarding(Windows& windows) : windows_(windows) {}
    void setOnFinished(std::function<void()> callback) override { finished = std::move(callback); }
    void show() override { ++windows_.onboardingShown; }
    std::function<void()> finished;

private:
    Windows& windows_;
};

class CountingReports final : public ReportWindow {
public:
    explicit CountingReports(Windows& windows) : windows_(windows) {}
    void show(std::optional<std::string> phase) override { windows_.reports.push_back(std::move(phase)); }

private:
    Windows& windows_;
};

// A move prompt window whose buttons the test presses.
class PromptWindow final : public MovePromptWindow {
public:
    explicit PromptWindow(MoveView view) : view(std::move(view)) {}
    void present() override { ++presented; }
    void close() override { closed = true; }
    MoveView view;
    int presented = 0;
    bool closed = false;
};

// The default simulated Mac with the shell's services around a delegate over the mock engine.
struct Shell {
    explicit Shell(sim::Scenario scenario = defaultScenario())
        : mac(sim::Mac::create(loop, home.path(), scenario)) {}

    static sim::Scenario defaultScenario() {
        auto scenario = sim::defaultScenario();
        scenario.thisProcess.bundleIdentifier = "com.tamblewick.zorvel";
        return scenario;
    }

    AppDelegateServices services() {
        AppDelegateServices s;
        s.loop = &loop;
        s.application = application;
        s.workspace = world->workspace();
        s.accessibility = world->accessibilityService();
        s.mainBundle = bundle;
        s.processInfo = world->processInfo();
        s.hotKeys = hotKeys;
        s.systemLog = systemLog;
        s.urlOpener = urls;
        s.measure = std::make_shared<FakeMeasure>();
        s.events = events;
        s.updates = updatesWithoutFramework();
        s.dockPresence = std::make_shared<DockPresence>(application, loop);
        s.currentModifierFlags = [this] { return heldModifiers; };
        s.makeClassicEngine = [this] {
            ++classicEngines;
            return makeEngine();
        };
        s.makeGoldenGateEngine = [this] {
            ++goldenGateEngines;
            return makeEngine();
        };
        s.makeModel = [this](std::shared_ptr<HostEngine>) { return model; };
        s.makeSettingsWindow = [this](std::shared_ptr<ShellModel> m) {
            return std::make_shared<CountingSettings>(windows, m);
        };
        s.makeSearchPanel = [this](std::shared_ptr<ShellModel>) { return std::make_shared<CountingSearch>(windows); };
        s.makeOnboarding = [this](std::shared_ptr<ShellModel>) {
            ++windows.onboardingCreated;
            lastOnboarding = std::make_shared<CountingOnboarding>(windows);
            return lastOnboarding;
        };
        s.makeMover = [this](std::shared_ptr<ShellModel> m) {
            MoveToApplicationsServices moveServices{application, bundle, files, processes, {},
                                                    [this](const std::filesystem::path& p) { revealed.push_back(p); },
                                                    [this](MoveView view) {
                                                        prompt = std::make_shared<PromptWindow>(std::move(view));
                                                        return prompt;
                                                    }};
            return std::make_shared<MoveToApplicationsController>(moveServices, m);
        };
        s.reportWindow = std::make_shared<CountingReports>(windows);
        s.popUpMenu = [this](StatusMenu menu, platform::Point) { poppedUp.push_back(std::move(menu)); };
        return s;
    }

    // The update side of a build without an update framework: no updater is ever made.
    std::shared_ptr<UpdateService> updatesWithoutFramework() {
        UpdateControllerServices u;
        u.loop = &loop;
        u.mainBundle = bundle;
        u.processInfo = world->processInfo();
        u.systemLog = systemLog;
        u.events = events;
        u.dataFolder = ZorvelPaths(*world->fileLocations()).root();
        u.resume = std::make_shared<SettingsUpdateResume>(
            SettingsUpdateResume::Services{&loop, application, bundle, world->fileLocations(), systemLog});
        u.autoInstall = std::make_shared<UpdateAutoInstall>(loop, application);
        return std::make_shared<UpdateController>(std::move(u));
    }

    std::shared_ptr<AppDelegate> makeDelegate() {
        delegate = std::make_shared<AppDelegate>(services());
        return delegate;
    }

    // A launch with the move prompt and onboarding out of the way.
    std::shared_ptr<AppDelegate> launched() {
        model->settingsValue.moveToApplicationsDeclined = true;
        model->settingsValue.onboardingCompleted = true;
        makeDelegate()->applicationDidFinishLaunching();
        loop.runUntilIdle();
        return delegate;
    }

    platform::Event click(platform::MouseButton button, platform::EventFlags flags = 0) const {
        platform::Event event;
        event.type = button == platform::MouseButton::right ? platform::EventType::rightMouseUp
                                                            : platform::EventType::leftMouseUp;
        event.button = button;
        event.flags = flags;
        return event;
    }

    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    std::shared_ptr<sim::Mac> mac;
    std::shared_ptr<sim::World> world = mac->world;
    std::shared_ptr<sim::ThisBundle> bundle =
        std::make_shared<sim::ThisBundle>(world->mainBundle(), home.path());
    std::shared_ptr<sim::HotKeyRegistry> hotKeys = mac->hotKeys;
    std::shared_ptr<sim::FileManager> files = mac->fileManager;
    std::shared_ptr<sim::ProcessLauncher> processes = mac->processLauncher;
    std::shared_ptr<sim::SystemLog> systemLog = mac->systemLog;
    std::shared_ptr<sim::OpenedUrls> urls = mac->openedUrls;
    std::shared_ptr<sim::ThisApplication> application = mac->application;
    std::shared_ptr<AppEvents> events =
        std::make_shared<AppEvents>(ZorvelPaths(*world->fileLocations()), bundle->bundlePath(), loop);
    std::shared_ptr<FakeModel> model = std::make_shared<FakeModel>();
    std::shared_ptr<MockHostEngine> engine;
    std::shared_ptr<AppDelegate> delegate;
    std::shared_ptr<CountingOnboarding> lastOnboarding;
    std::shared_ptr<PromptWindow> prompt;
    std::vector<std::filesystem::path> revealed;
    std::vector<StatusMenu> poppedUp;
    Windows windows;
    platform::EventFlags heldModifiers = 0;
    int classicEngines = 0;
    int goldenGateEngines = 0;

private:
    // Either engine is the mock, with an icon on the Mac's bar.
    std::shared_ptr<HostEngine> makeEngine() {
        engine = std::make_shared<MockHostEngine>(MockMenuBarEngine::fixtures(),
                                                  world->statusBar()->statusItem(platform::squareStatusItemLength));
        return engine;
    }
};

}  // namespace shelltest
