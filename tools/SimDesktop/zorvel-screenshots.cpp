// Writes PNG screenshots of the desktop window, the bar (on the dark and the light desktop picture, tucked and
// revealed, in the dark appearance), another application's open menu, the open status menu and the move
// prompt (light and dark), from the default simulated Mac
// or a scenario's, on a virtual clock (offscreen platform), and the design system's gallery: the same pictures
// every run. A last one shows the bare simulated Mac from OS 27 on, with a second display, as its menu-bar
// agent draws each display's bar. The update window follows, at each stage of one update.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QQuickView>
#include <QQuickWindow>

#include "Gallery.hpp"
#include "LayoutShots.hpp"
#include "SearchShots.hpp"
#include "SettingsShots.hpp"
#include "TriggersShots.hpp"
#include "ReportScreens.hpp"
#include "UpdateScreens.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/BorderlessWindows.hpp"
#include "Sim/Coordinates.hpp"
#include "Sim/DefaultScenario.hpp"
#include "Sim/ScenarioFile.hpp"
#include "SimDesktop/BarView.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "SimDesktop/OsVersionOption.hpp"
#include "SimDesktop/QuietPlatformNoise.hpp"
#include "SimDesktop/RuntimeFolder.hpp"

namespace {

// Writes a grabbed picture (a QPixmap or a QImage) as PNG and says whether it could.
bool write(const auto& picture, const std::filesystem::path& file) {
    bool saved = picture.save(QString::fromStdString(file.string()), "PNG");
    std::cout << (saved ? "wrote " : "could not write ") << file.string() << "\n";
    return saved;
}

bool save(QWidget& widget, const std::filesystem::path& file, QRect part = QRect(QPoint(0, 0), QSize(-1, -1))) {
    return write(widget.grab(part), file);
}

// The desktop as a person sees it: the drawing with Zorvel's windows and another application's open menu over
// it, each where it stands, so that no window's shadow shows on the desktop without its window.
bool saveDesktop(QWidget& widget, simdesktop::DesktopApp& app, simdesktop::BarView& bar,
                 const std::filesystem::path& file, QRect part = QRect()) {
    if (part.isNull()) part = widget.rect();
    QImage picture = widget.grab(part).toImage();
    const QPoint origin = widget.mapToGlobal(part.topLeft());
    QPainter painter(&picture);
    for (auto* shown : app.windows().shownWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(shown)) painter.drawImage(shown->position() - origin, quick->grabWindow());
    if (auto& menu = bar.itemMenu(); menu.isVisible()) {
        painter.setClipRegion(menu.mask().translated(menu.pos() - origin));
        painter.drawPixmap(menu.pos() - origin, menu.grab());
    }
    painter.end();
    return write(picture, file);
}

// The default Mac on OS 27 with a display on the laptop's right, and a long item that reaches into the laptop's
// menus, so that its bar folds it and the items left of it behind the overflow chevron.
bool saveAgentBars(const std::filesystem::path& home, const std::filesystem::path& file) {
    rt::VirtualLoop loop;
    auto scenario = sim::defaultScenario();
    scenario.thisProcess.osVersion = {27, 0, 0};
    sim::DisplaySpec side;
    side.id = 2;
    side.name = "Studio Display";
    side.frame = platform::Rect::make(1512, 182, 1400, 800);
    scenario.displays.push_back(side);
    std::filesystem::create_directories(home);
    auto world = sim::World::create(loop, home, scenario);
    auto pid = world->applications().pidOf("com.docker.docker");
    if (pid) world->menuBar().setLength(world->menuBar().itemsOf(*pid).at(0), 300);
    simdesktop::DesignTokens tokens;
    simdesktop::BarView bar(world, std::make_shared<sim::BorderlessWindows>(world->changes()), tokens);
    bar.refreshIfChanged();
    // One picture per display's bar: "menu-bar-os27-1.png" and so on.
    bool ok = true;
    int n = 0;
    for (const auto& display : world->displays().blueprints()) {
        auto top = bar.toWidget({display.frame.minX(), 0}).toPoint();
        auto name = file.stem().string() + "-" + std::to_string(++n) + file.extension().string();
        ok &= save(bar, file.parent_path() / name, QRect(top.x(), 0, int(display.frame.width()), 40));
    }
    return ok;
}

// The prompt that a copy started from Downloads shows at launch, light and dark.
bool saveMovePrompt(const std::filesystem::path& home, const std::filesystem::path& folder) {
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app(loop, {home, {}, std::filesystem::path("/Downloads/Zorvel.app")},
                               std::make_shared<simdesktop::DesignTokens>());
    simdesktop::DesktopWindow window(app);
    app.launch();
    loop.advance(rt::seconds(3));
    auto* prompt = app.windows().visibleWindow("Move Zorvel");
    if (!prompt) {
        std::cout << "the move prompt did not open\n";
        return false;
    }
    auto* view = qobject_cast<QQuickView*>(prompt);
    bool ok = write(view->grabWindow(), folder / "move-prompt-light.png");
    app.mac().appearance->setDark(true);
    loop.advance(rt::seconds(0.2));
    ok &= write(view->grabWindow(), folder / "move-prompt-dark.png");
    return ok;
}

constexpr const char* usage =
    "usage: zorvel-screenshots [--scenario FILE] [--os VERSION] [FOLDER]   (default: screenshots, on the default Mac)\n";

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> folderArgument;
    std::optional<sim::Scenario> scenario;
    std::optional<platform::OperatingSystemVersion> osVersion;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--scenario" && i + 1 < argc) {
            try {
                scenario = sim::ScenarioFile::load(argv[++i]);
            } catch (const sim::ScenarioError& e) {
                std::cerr << "zorvel-screenshots: " << e.what() << "\n";
                return 2;
            }
        } else if (argument == "--os" && i + 1 < argc) {
            osVersion = simdesktop::parseOsVersion(argv[++i]);
            if (!osVersion) {
                std::cerr << "zorvel-screenshots: --os wants a version such as 27 or 26.4\n";
                return 2;
            }
        } else if (argument.starts_with("-") || folderArgument) {
            std::cout << usage;
            return argument == "--help" ? 0 : 2;
        } else {
            folderArgument = argument;
        }
    }
    std::filesystem::path folder = folderArgument.value_or("screenshots");
    std::filesystem::create_directories(folder);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    simdesktop::quietPlatformNoise();
    simdesktop::provideRuntimeFolder();
    QApplication application(argc, argv);

    auto home = std::filesystem::temp_directory_path() / ("zorvel-screenshots-" + std::to_string(::getpid()));
    bool ok = true;
    {
        rt::VirtualLoop loop;
        simdesktop::DesktopApp app(loop, {home, {}, {}, std::move(scenario), osVersion}, std::make_shared<simdesktop::DesignTokens>());
        auto* windows = &app.windows();
        simdesktop::DesktopWindow window(app);
        {
            // Onboarding done and the process trusted: the picture shows the bar, not the first-run prompts.
            app.launch();
            loop.advance(rt::seconds(3));
            app.model()->completeOnboarding();
            if (auto* welcome = windows->visibleWindow("Welcome to Zorvel")) welcome->close();
        }
        window.resize(window.barView().width() + 360, window.barView().height() + 4);
        window.refresh();
        ok &= saveDesktop(window, app, window.barView(), folder / "desktop-window.png");
        auto& world = app.world();
        auto& bar = window.barView();
        // The status area, on the dark and the light desktop picture: the right half of the bar, or more when
        // the items drawn reach further left (revealed, past the notch).
        auto barOn = [&](sim::DesktopPicture picture, const std::string& name) {
            for (const auto& display : world.displays().blueprints()) world.displays().setDesktopPicture(display.id, picture);
            window.refresh();
            bar.update();
            int left = bar.width() / 2;
            for (const auto& placed : world.menuBar().placedItems())
                if (placed.visibility == sim::ItemVisibility::visible)
                    left = std::min(left, int(bar.toWidget({placed.globalFrame.minX(), 0}).x()) - 12);
            return save(bar, folder / name, QRect(left, 0, bar.width() - left, 40));
        };
        ok &= barOn(sim::DesktopPicture::dark, "menu-bar.png");
        ok &= barOn(sim::DesktopPicture::light, "menu-bar-light-picture.png");

        if (auto frame = app.engine()->iconFrame()) {
            auto icon = sim::toGlobal(*frame, world.displays().primaryDisplayHeight());
            auto grabMenu = [&](const std::string& name) {
                world.person().clickAt({icon.midX(), icon.midY()});
                loop.advance(rt::seconds(0.2));
                auto* menu = windows->statusMenu();
                if (!menu || !menu->isOpen()) {
                    std::cout << "the status menu did not open\n";
                    return false;
                }
                bool saved = write(menu->window()->grabWindow(), folder / name);
                menu->close();
                return saved;
            };
            ok &= grabMenu("status-menu.png");
            app.mac().appearance->setDark(true);
            loop.advance(rt::seconds(0.2));
            ok &= grabMenu("status-menu-dark.png");
            ok &= barOn(sim::DesktopPicture::dark, "menu-bar-dark.png");
            app.mac().appearance->setDark(false);
            loop.advance(rt::seconds(0.2));

            // The Profile submenu open beside its row, the menu and the submenu in one picture.
            app.model()->saveProfileFromCurrent("Work");
            app.model()->saveProfileFromCurrent("Home");
            for (bool dark : {false, true}) {
                app.mac().appearance->setDark(dark);
                world.person().clickAt({icon.midX(), icon.midY()});
                loop.advance(rt::seconds(0.2));
                auto* menu = windows->statusMenu();
                const auto rows = menu ? menu->rows() : QVariantList{};
                int profile = 0;
                while (profile < rows.size() && rows[profile].toMap().value("title") != "Profile") ++profile;
                if (menu) QMetaObject::invokeMethod(menu, "hovered", Q_ARG(int, profile));
                loop.advance(rt::seconds(0.2));
                auto* submenu = menu ? menu->submenuWindow() : nullptr;
                if (!submenu) {
                    std::cout << "the Profile submenu did not open\n";
                    ok = false;
                    continue;
                }
                const QRect both = menu->window()->geometry().united(submenu->geometry());
                QImage picture(both.size(), QImage::Format_ARGB32_Premultiplied);
                picture.fill(Qt::transparent);
                QPainter painter(&picture);
                painter.drawImage(menu->window()->position() - both.topLeft(), menu->window()->grabWindow());
                painter.drawImage(submenu->position() - both.topLeft(), submenu->grabWindow());
                painter.end();
                ok &= write(picture, folder / (dark ? "status-menu-profiles-dark.png" : "status-menu-profiles.png"));
                menu->close();
            }
            app.mac().appearance->setDark(false);
            loop.advance(rt::seconds(0.2));

            // Another application's item with its menu open, and the bar under it: the leftmost one drawn.
            const auto placedItems = world.menuBar().placedItems();
            const auto item = std::ranges::find_if(placedItems, [&](const sim::PlacedItem& placed) {
                return placed.visibility == sim::ItemVisibility::visible && !placed.system &&
                       placed.owner != world.applications().thisProcess();
            });
            if (item != placedItems.end()) {
                world.person().clickAt({item->globalFrame.midX(), item->globalFrame.midY()});
                loop.advance(rt::seconds(0.2));
                window.refresh();
                bar.update();
                ok &= saveDesktop(bar, app, bar, folder / "app-menu.png", QRect(bar.width() / 2, 0, bar.width() / 2, 220));
                world.person().clickAt({item->globalFrame.midX(), item->globalFrame.midY()});
                loop.advance(rt::seconds(0.2));
            }

            world.person().clickAt({icon.midX(), icon.midY()}, platform::MouseButton::right);
            loop.advance(rt::seconds(1));
            ok &= barOn(sim::DesktopPicture::dark, "menu-bar-revealed.png");
            ok &= barOn(sim::DesktopPicture::light, "menu-bar-revealed-light-picture.png");
        } else {
            std::cout << "Zorvel's icon has no window on this Mac: no status menu to show\n";
            ok = false;
        }
    }
    ok &= saveMovePrompt(home / "downloads", folder);
    ok &= saveAgentBars(home / "os27", folder / "menu-bar-os27.png");
    ok &= writeSettingsWindows(folder, home / "settings");
    ok &= writeSearchWindows(folder, home / "search");
    ok &= writeLayoutPanes(folder, home / "layout");
    ok &= writeTriggersWindows(folder, home / "triggers");
    ok &= writeReportScreens(folder, home / "report");
    std::filesystem::remove_all(home);
    ok &= writeGallery(folder);
    ok &= writeUpdateScreens(folder);
    return ok ? 0 : 1;
}
