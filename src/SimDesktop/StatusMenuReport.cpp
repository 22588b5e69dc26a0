#include "SimDesktop/StatusMenuReport.hpp"

#include <chrono>
#include <fstream>

#include <QTimer>
#include <QWindow>

#include "Sim/Coordinates.hpp"
#include "SimDesktop/DesktopApp.hpp"

namespace simdesktop {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int delayMilliseconds = 1000;
constexpr auto giveUpAfter = std::chrono::seconds(5);

// Checks each turn of the loop until the menu's window is exposed (drawn in that same turn), then writes the
// time on the next one, as the first-frame report does.
void writeWhenDrawn(DesktopApp& app, Clock::time_point clicked) {
    auto* menu = app.windows().statusMenu();
    if (menu && menu->isOpen() && menu->window()->isExposed()) {
        QTimer::singleShot(0, [clicked] {
            const std::chrono::duration<double, std::milli> taken = Clock::now() - clicked;
            std::ofstream(qEnvironmentVariable(StatusMenuReport::variable).toStdString()) << taken.count() << '\n';
        });
        return;
    }
    if (Clock::now() - clicked < giveUpAfter) QTimer::singleShot(0, [&app, clicked] { writeWhenDrawn(app, clicked); });
}

}  // namespace

void StatusMenuReport::scheduleAfterLaunch(DesktopApp& app) {
    if (qEnvironmentVariableIsEmpty(variable)) return;
    QTimer::singleShot(delayMilliseconds, [&app] {
        auto engine = app.engine();
        auto frame = engine ? engine->iconFrame() : std::nullopt;
        if (!frame) return;
        auto icon = sim::toGlobal(*frame, app.world().displays().primaryDisplayHeight());
        const auto clicked = Clock::now();
        app.world().person().clickAt({icon.midX(), icon.midY()});
        writeWhenDrawn(app, clicked);
    });
}

}  // namespace simdesktop
