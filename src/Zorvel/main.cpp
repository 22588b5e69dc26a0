// zorvel: the menu-bar manager on a simulated Mac, in a desktop window (or headless with --headless-session).

#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Runtime/Spawn.hpp"
#include "Zorvel/QtMainLoop.hpp"
#include "Zorvel/SimulatedMac/HeadlessSession.hpp"
#include "Zorvel/SimulatedMac/SimulatedMacApp.hpp"

namespace {

constexpr const char* usage = R"(Usage: zorvel [options] [zorvel://settings/PANE] [app arguments]

Runs Zorvel on the default simulated Mac: a window shows the Mac's display with its menu bar and a panel
that drives it. A second copy started on the same simulated Mac (the same --home) brings the first one
forward, hands it its zorvel:// URLs and exits.

Options:
  --home DIR            the simulated Mac's home folder (default: ~/.local/share/zorvel-sim)
  --from-downloads      run the copy from the Mac's Downloads folder (shows the move prompt)
  --headless-session    no window: a short scripted session on the offscreen platform, printing the bar
  --help                show this text
App arguments such as --open-settings and --show-onboarding reach the app as launch arguments.
)";

std::filesystem::path defaultHome() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "zorvel-sim";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/zorvel-sim";
    return std::filesystem::temp_directory_path() / "zorvel-sim";
}

}  // namespace

int main(int argc, char** argv) {
    zorvel::SimulatedMacApp::Options options;
    bool headless = false;
    std::optional<std::filesystem::path> home;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        } else if (arg == "--home" && i + 1 < argc) {
            home = argv[++i];
        } else if (arg == "--from-downloads") {
            options.bundlePath = "/Downloads/Zorvel.app";
        } else if (arg == "--headless-session") {
            headless = true;
        } else {
            options.arguments.push_back(arg);
        }
    }
    bool temporaryHome = false;
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // A fresh Mac each time, apart from any copy that runs in a window.
        if (!home) {
            home = std::filesystem::temp_directory_path() / ("zorvel-sim-session-" + std::to_string(::getpid()));
            temporaryHome = true;
        }
    }
    options.home = home.value_or(defaultHome());
    std::filesystem::create_directories(options.home);

    QGuiApplication app(argc, argv);
    zorvel::QtMainLoop loop;
    int status = 0;
    {
        zorvel::SimulatedMacApp mac(loop, options);
        if (auto handedOver = mac.start()) {
            std::cout << "Zorvel already runs on this simulated Mac; brought it forward.\n";
            return *handedOver;
        }
        if (headless) rt::spawn(loop, zorvel::headlessSession(&mac, &std::cout));
        status = app.exec();
    }
    if (temporaryHome) std::filesystem::remove_all(options.home);
    return status;
}
