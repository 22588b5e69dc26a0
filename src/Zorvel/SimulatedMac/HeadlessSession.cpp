#include "Zorvel/SimulatedMac/HeadlessSession.hpp"

#include <QCoreApplication>

#include "Runtime/Sleep.hpp"
#include <algorithm>

#include "Sim/BarReport.hpp"

namespace zorvel {

namespace {

void printBar(SimulatedMacApp& mac, std::ostream& out, const std::string& step, std::size_t& logShown) {
    out << "\n== " << step << "\n" << sim::BarReport::text(mac.world());
    auto lines = mac.systemLog().lines();
    for (; logShown < lines.size(); ++logShown) out << "   log: " << lines[logShown] << "\n";
    out << std::flush;
}

// Opens the status menu and chooses its reveal row ("Reveal Hidden Items" or "Hide Items"); returns its title.
std::string chooseRevealRow(SimulatedMacApp& mac) {
    auto menu = mac.delegate().buildMenu();
    for (const auto& item : menu.menu->items) {
        if (item->action != "toggleReveal" || item->isHidden) continue;
        mac.delegate().perform(item->action, item.get());
        return menu.rows->title(*item);
    }
    return "toggleReveal";
}

}  // namespace

rt::Task<void> headlessSession(SimulatedMacApp* mac, std::ostream* out) {
    *out << "No display here: running Zorvel headless on the default simulated Mac (a scripted session).\n";
    std::size_t logShown = 0;
    co_await rt::sleep(rt::seconds(4));
    printBar(*mac, *out, "1. Launched, with the launch tuck", logShown);

    for (const char* step : {"2. ", "3. "}) {
        auto title = chooseRevealRow(*mac);
        co_await rt::sleep(rt::seconds(2));
        printBar(*mac, *out, step + title + " (from the status menu)", logShown);
    }

    auto shown = mac->model().items(Section::shown);
    auto movable = std::ranges::find_if(shown, [](const MenuBarItem& item) {
        return !item.isUnmovable && !item.isDormant && !item.id.isSystemPinned();
    });
    if (movable == shown.end()) {
        *out << "\nNo movable shown item to move.\n";
    } else {
        auto name = movable->appName;
        mac->model().move(movable->id, Section::hidden);
        co_await rt::sleep(rt::seconds(6));
        printBar(*mac, *out, "4. Move " + name + " to the hidden lane, and its reconcile", logShown);
    }
    *out << "\nDone. On a machine with a display, scripts/run opens the simulated Mac in a window.\n" << std::flush;
    QCoreApplication::quit();
}

}  // namespace zorvel
