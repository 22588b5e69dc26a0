// The Zorvel program on a simulated Mac: the desktop window, or, with --headless, a short scripted session
// that prints the drawn bar after each step.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include <QApplication>

#include "Runtime/Spawn.hpp"
#include "Runtime/TaskSlot.hpp"
#include "Sim/ScenarioFile.hpp"
#include "SimDesktop/DefaultHome.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "SimDesktop/FirstFrame.hpp"
#include "SimDesktop/FirstFrameReport.hpp"
#include "SimDesktop/FirstOpenReport.hpp"
#include "SimDesktop/HeadlessSession.hpp"
#include "SimDesktop/OsVersionOption.hpp"
#include "SimDesktop/QuietPlatformNoise.hpp"
#include "SimDesktop/RuntimeFolder.hpp"
#include "SimDesktop/QuitOnSignals.hpp"
#include "Zorvel/QtMainLoop.hpp"

namespace {

constexpr const char* usage = R"(usage: zorvel [--home FOLDER] [--scenario FILE] [--os VERSION] [--from-downloads] [--headless] [LAUNCH ARGUMENTS...]

Runs Zorvel on a simulated Mac in a desktop window.
  --home FOLDER     the simulated Mac's home (default: $XDG_DATA_HOME/zorvel-sim-home); settings live there
  --scenario FILE   the Mac to run on, in the scenario format of zorvel-sim (default: a notched laptop
                    with fifteen or so applications' items); its script plays on the real clock, and its
                    "zorvel" entry gives Zorvel's stored layout, settings and item positions
  --os VERSION      the Mac's OS version, such as 27 or 26.4 (default: the scenario's); from 27 on the
                    system's menu-bar agent draws the bar and Zorvel runs its GoldenGate engine
  --from-downloads  the copy runs from the Mac's Downloads folder (it offers to move itself)
  --headless        run a short scripted session instead, printing the drawn bar after each step
                    (a fresh home each run unless --home is given); with --scenario it then waits out
                    the scenario's "duration" and prints the bar once more
Other arguments are the launch arguments of the simulated copy, such as --open-settings or
zorvel://settings/arrange.
)";

struct Options {
    std::optional<std::filesystem::path> home;
    std::optional<std::filesystem::path> scenario;
    std::optional<platform::OperatingSystemVersion> osVersion;
    bool headless = false;
    std::optional<std::filesystem::path> bundlePath;
    std::vector<std::string> arguments;
};

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") return std::nullopt;
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--from-downloads") {
            options.bundlePath = "/Downloads/Zorvel.app";
        } else if (argument == "--home" && i + 1 < argc) {
            options.home = argv[++i];
        } else if (argument == "--scenario" && i + 1 < argc) {
            options.scenario = argv[++i];
        } else if (argument == "--os" && i + 1 < argc) {
            options.osVersion = simdesktop::parseOsVersion(argv[++i]);
            if (!options.osVersion) {
                std::cerr << "zorvel: --os wants a version such as 27 or 26.4\n";
                std::exit(2);
            }
        } else {
            options.arguments.push_back(argument);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = parse(argc, argv);
    if (!options) {
        std::cout << usage;
        return 0;
    }
    std::optional<sim::Scenario> scenario;
    if (options->scenario) {
        try {
            scenario = sim::ScenarioFile::load(*options->scenario);
        } catch (const sim::ScenarioError& e) {
            std::cerr << "zorvel: " << e.what() << "\n";
            return 2;
        }
    }
    const auto scenarioSeconds = scenario ? std::optional(scenario->duration) : std::nullopt;
    // Without a display the same program runs on the offscreen platform, its Qt Quick windows drawn in software.
    if (options->headless) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    }
    simdesktop::quietPlatformNoise();
    simdesktop::provideRuntimeFolder();
    QApplication application(argc, argv);
    application.setApplicationName("Zorvel");
    application.setQuitOnLastWindowClosed(!options->headless);
    simdesktop::QuitOnSignals quitOnSignals;

    std::optional<std::filesystem::path> scratch;
    auto home = options->home.value_or(simdesktop::defaultHome());
    if (options->headless && !options->home) {
        scratch = std::filesystem::temp_directory_path() / ("zorvel-session-" + std::to_string(::getpid()));
        home = *scratch;
    }

    int status = 0;
    bool relaunch = false;
    bool loggedOut = false;
    {
        zorvel::QtMainLoop loop;
        simdesktop::DesktopApp app(loop, {home, options->arguments, options->bundlePath, std::move(scenario), options->osVersion},
                                   std::make_shared<simdesktop::DesignTokens>());
        simdesktop::DesktopWindow window(app);
        if (auto handedOver = app.handOver()) {
            std::cout << "Zorvel already runs on this simulated Mac (" << home.string() << "); brought it forward.\n";
            return *handedOver;
        }
        app.mac().application->setOnTerminate([] { QApplication::quit(); });
        // A log-out ends every application; the Mac's next login session starts Zorvel again.
        app.mac().appleEvents->onLogOut([] { QApplication::quit(); });
        // The window, then launching: Zorvel's items reach the bar at once, and the Mac seats them while the
        // window draws its first frame. The side panel waits for the turn after that frame.
        window.show();
        app.finishLaunching();
        rt::TaskSlot session;
        simdesktop::FirstFrame::then(window.windowHandle(), [&] {
            simdesktop::FirstFrameReport::write();
            window.refresh();
            simdesktop::FirstOpenReport::scheduleAfterLaunch(app);
            if (!options->headless) return;
            session.replace(rt::spawn(loop, [](simdesktop::DesktopApp* app, std::optional<double> playFor) -> rt::Task<void> {
                co_await simdesktop::HeadlessSession::run(
                    app, [](const std::string& text) { std::cout << text << "\n" << std::flush; }, playFor);
                QApplication::quit();
            }(&app, scenarioSeconds)));
        });
        status = application.exec();
        app.terminate();
        relaunch = app.relaunchRequested();
        loggedOut = app.mac().appleEvents->loggedOut();
    }
    if (scratch) std::filesystem::remove_all(*scratch);
    // An update replaced the simulated copy: this program starts again as the Mac would open it.
    if ((relaunch || loggedOut) && !scratch) {
        std::cout << (loggedOut ? "The simulated Mac logged out; logging in again and starting Zorvel.\n"
                                : "Zorvel was updated on this simulated Mac; starting it again.\n")
                  << std::flush;
        ::execv("/proc/self/exe", argv);
    }
    return status;
}
