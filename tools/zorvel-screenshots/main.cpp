// zorvel-screenshots: renders the desktop window, the open status menu and the move prompt of the default
// simulated Mac to PNG files, headless.

#include <QGuiApplication>
#include <QImage>
#include <QQuickView>
#include <QTimer>

#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include "Zorvel/QmlMovePromptWindow.hpp"
#include "Zorvel/QtMainLoop.hpp"
#include "Zorvel/SimulatedMac/SimulatedMacApp.hpp"

namespace {

constexpr const char* usage = R"(Usage: zorvel-screenshots [OUTPUT_FOLDER]

Starts Zorvel on the default simulated Mac without a display and writes, into OUTPUT_FOLDER (default:
screenshots):
  desktop.png       the desktop window: the simulated display with its menu bar, and the side panel
  status-menu.png   the status menu as a click on Zorvel's icon opens it
  move-prompt.png   the prompt that offers to move Zorvel into Applications
)";

bool save(QQuickWindow* window, const std::filesystem::path& file) {
    if (!window) return false;
    auto image = window->grabWindow();
    if (image.isNull() || !image.save(QString::fromStdString(file.string()))) {
        std::cerr << "zorvel-screenshots: could not write " << file << "\n";
        return false;
    }
    std::cout << "wrote " << file.string() << " (" << image.width() << " x " << image.height() << ")\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path output = "screenshots";
    if (argc > 1) {
        std::string arg = argv[1];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        }
        output = arg;
    }
    std::filesystem::create_directories(output);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    auto home = std::filesystem::temp_directory_path() / ("zorvel-screenshots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);

    int failures = 0;
    {
        zorvel::QtMainLoop loop;
        zorvel::SimulatedMacApp mac(loop, {home, {}, std::nullopt});
        if (mac.start()) return 1;
        std::unique_ptr<zorvel::QmlMovePromptWindow> prompt;

        // Let the engine seat its items and the model start, then open the menu and take the pictures.
        QTimer::singleShot(2500, [&] {
            failures += !save(mac.desktop().window(), output / "desktop.png");
            platform::Event click;
            click.type = platform::EventType::leftMouseUp;
            mac.delegate().iconClicked(click);
        });
        QTimer::singleShot(3500, [&] {
            failures += !save(mac.statusMenu().window(), output / "status-menu.png");
            mac.statusMenu().close();
            zorvel::MoveView view;
            view.sourceFolder = "Downloads";
            view.source = "/Users/you/Downloads/Zorvel.app";
            prompt = std::make_unique<zorvel::QmlMovePromptWindow>(mac.views(), view);
            prompt->present();
        });
        QTimer::singleShot(4500, [&] {
            failures += !save(prompt->window(), output / "move-prompt.png");
            QGuiApplication::quit();
        });
        app.exec();
    }
    std::filesystem::remove_all(home);
    return failures == 0 ? 0 : 1;
}
