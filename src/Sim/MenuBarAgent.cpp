#include "Sim/MenuBarAgent.hpp"

#include <algorithm>

#include "Sim/Coordinates.hpp"
#include "Sim/World.hpp"

namespace sim {

MenuBarAgent::MenuBarAgent(World& world) : world_(world) {}

std::optional<platform::ProcessId> MenuBarAgent::pid() const {
    return world_.applications().pidOf(std::string(bundleIdentifier));
}

const std::vector<MenuBarAgent::Bar>& MenuBarAgent::bars() const {
    auto guard = world_.lock();
    Key key{world_.menuBar().revision(), world_.displays().blueprints(), world_.applications().frontmost(),
            world_.displays().primaryDisplayHeight(), world_.faults().agent};
    if (!drawn_ || !(drawn_->first == key)) {
        std::vector<Bar> fresh;
        for (const auto& display : key.displays) fresh.push_back(draw(display, key.primaryHeight, key.faults));
        drawn_.emplace(std::move(key), std::move(fresh));
    }
    return drawn_->second;
}

const MenuBarAgent::Bar* MenuBarAgent::bar(platform::DisplayId display) const {
    for (const auto& bar : bars())
        if (bar.display.id == display) return &bar;
    return nullptr;
}

MenuBarAgent::Bar MenuBarAgent::draw(const DisplaySpec& display, double primaryHeight,
                                     const AgentFaults& faults) const {
    Bar bar;
    bar.display = display;
    const auto top = toGlobal(display.frame, primaryHeight);
    const double thickness = display.menuBarThickness;
    bar.frame = platform::Rect::make(top.minX(), top.minY(), top.width(), thickness);
    bar.menus = world_.menuBar().menuTitlesOn(display);
    const double appleEnd = display.frame.minX() + MenuBar::appleMenuWidth;
    bar.menusEnd = bar.menus.empty() ? appleEnd : bar.menus.back().x + bar.menus.back().width;
    bar.cutLine = bar.menus.empty() ? appleEnd : bar.menus.front().x + bar.menus.front().width;
    const auto gap = Displays::notchGap(display);

    // Right to left: everything stays drawn until the first item that reaches into the menus decides the rest.
    enum class Fate { drawn, folded, cut } fate = Fate::drawn;
    const bool foldsInstead = faults.unplannedChevron.contains(display.id);
    auto row = world_.menuBar().rowOn(display);
    for (auto slot = row.rbegin(); slot != row.rend(); ++slot) {
        Cell cell{slot->id, slot->owner, slot->system,
                  platform::Rect::make(slot->minX, top.minY(), slot->width, thickness)};
        if (slot->omitted) {
            cell.frame = platform::Rect::make(slot->minX + slot->width, top.minY(), 0, thickness);
            cell.visibility = ItemVisibility::noWidth;
            bar.cells.push_back(cell);
            continue;
        }
        if (!slot->takesRoom) {
            cell.visibility = ItemVisibility::tooWide;
            bar.cells.push_back(cell);
            continue;
        }
        if (fate == Fate::drawn && cell.frame.minX() < bar.menusEnd) {
            if (cell.frame.minX() < bar.cutLine && !foldsInstead) {
                fate = Fate::cut;
            } else {
                fate = Fate::folded;
                bar.chevron = platform::Rect::make(cell.frame.maxX() - chevronWidth, top.minY(), chevronWidth, thickness);
            }
        }
        switch (fate) {
            case Fate::drawn: {
                // The camera housing hides an item whose middle lies under it.
                bool underHousing = gap && cell.frame.midX() >= gap->first && cell.frame.midX() <= gap->second;
                cell.visibility = underHousing ? ItemVisibility::inNotch : ItemVisibility::visible;
                break;
            }
            case Fate::folded: cell.visibility = ItemVisibility::folded; break;
            case Fate::cut: cell.visibility = ItemVisibility::cut; break;
        }
        bar.cells.push_back(cell);
    }
    // A leaking agent keeps drawing the rightmost of the other applications' items it cut off, where they
    // stand, on the display or past its left edge.
    if (auto leaked = faults.leakedCells.find(display.id); leaked != faults.leakedCells.end()) {
        int left = leaked->second;
        const auto self = world_.applications().thisProcess();
        for (auto& cell : bar.cells) {
            if (left == 0) break;
            if (cell.visibility != ItemVisibility::cut || cell.owner == self) continue;
            cell.visibility = ItemVisibility::visible;
            --left;
        }
    }
    std::ranges::reverse(bar.cells);
    return bar;
}

std::optional<MenuBarAgent::Cell> MenuBarAgent::hit(platform::Point global) const {
    auto guard = world_.lock();
    for (const auto& bar : bars()) {
        if (!bar.frame.contains(global)) continue;
        for (const auto& cell : bar.cells)
            if (cell.visibility == ItemVisibility::visible && cell.frame.contains(global)) return cell;
    }
    return std::nullopt;
}

std::optional<DisplaySpec> MenuBarAgent::displayAt(double x) const {
    for (const auto& display : world_.displays().blueprints())
        if (display.frame.minX() <= x && x < display.frame.maxX()) return display;
    return std::nullopt;
}

}  // namespace sim
