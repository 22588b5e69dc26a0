#include "SimDesktop/FirstOpenReport.hpp"

#include <chrono>
#include <fstream>
#include <functional>

#include <QTimer>
#include <QWindow>

#include "Sim/Coordinates.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"

namespace simdesktop {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int delayMilliseconds = 1000;
constexpr auto giveUpAfter = std::chrono::seconds(5);

// The window once it is open, else null.
using OpenWindow = std::function<QWindow*()>;

// Checks each turn of the loop until the window is exposed (drawn in that same turn), then writes the time to
// the file that `variable` names on the next one, as the first-frame report does.
void writeWhenDrawn(const char* variable, OpenWindow open, Clock::time_point asked) {
    if (auto* window = open(); window && window->isExposed()) {
        QTimer::singleShot(0, [variable, asked] {
            const std::chrono::duration<double, std::milli> taken = Clock::now() - asked;
            std::ofstream(qEnvironmentVariable(variable).toStdString()) << taken.count() << '\n';
        });
        return;
    }
    if (Clock::now() - asked < giveUpAfter)
        QTimer::singleShot(0, [variable, open = std::move(open), asked] { writeWhenDrawn(variable, open, asked); });
}

void clickIcon(DesktopApp& app) {
    auto engine = app.engine();
    auto frame = engine ? engine->iconFrame() : std::nullopt;
    if (!frame) return;
    auto icon = sim::toGlobal(*frame, app.world().displays().primaryDisplayHeight());
    const auto clicked = Clock::now();
    app.world().person().clickAt({icon.midX(), icon.midY()});
    writeWhenDrawn(FirstOpenReport::statusMenuVariable, [&app]() -> QWindow* {
        auto* menu = app.windows().statusMenu();
        return menu && menu->isOpen() ? menu->window() : nullptr;
    }, clicked);
}

void openSettings(DesktopApp& app) {
    auto& settings = app.delegate().settingsWindow();
    const auto asked = Clock::now();
    settings.show();
    writeWhenDrawn(FirstOpenReport::settingsVariable, [&settings]() -> QWindow* {
        auto* window = dynamic_cast<zorvel::QmlSettingsWindow&>(settings).window();
        return window && window->isVisible() ? window : nullptr;
    }, asked);
}

}  // namespace

void FirstOpenReport::scheduleAfterLaunch(DesktopApp& app) {
    if (!qEnvironmentVariableIsEmpty(statusMenuVariable))
        QTimer::singleShot(delayMilliseconds, [&app] { clickIcon(app); });
    if (!qEnvironmentVariableIsEmpty(settingsVariable))
        QTimer::singleShot(delayMilliseconds, [&app] { openSettings(app); });
}

}  // namespace simdesktop
