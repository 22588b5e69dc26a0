#include "Sim/BarReport.hpp"

#include <cstdio>

#include "Sim/World.hpp"

namespace sim {

namespace {

const char* visibilityName(ItemVisibility v) {
    switch (v) {
        case ItemVisibility::visible: return "visible";
        case ItemVisibility::offScreen: return "off-screen";
        case ItemVisibility::inNotch: return "in the notch";
        case ItemVisibility::underMenus: return "under the menus";
        case ItemVisibility::noWidth: return "no width";
        case ItemVisibility::folded: return "folded";
        case ItemVisibility::cut: return "cut";
        case ItemVisibility::tooWide: return "too wide";
    }
    return "";
}

struct Row {
    std::string owner;
    std::string bundle;
    std::string label;
    platform::Rect frame;
    std::string state;
};

Row rowOf(const World& world, ItemId id, platform::ProcessId owner, const platform::Rect& frame, ItemVisibility v) {
    Row row{"?", "", "", frame, visibilityName(v)};
    if (auto app = world.applications().byPid(owner)) {
        row.owner = app->blueprint.displayName();
        row.bundle = app->blueprint.bundleIdentifier.value_or("pid:" + std::to_string(owner));
    }
    if (auto item = world.menuBar().item(id)) {
        const auto& blueprint = item->blueprint;
        row.label = blueprint.title ? *blueprint.title
                    : blueprint.description ? *blueprint.description
                    : blueprint.identifier ? *blueprint.identifier
                    : !item->autosaveName.empty() ? item->autosaveName
                                                  : item->button.title;
    }
    return row;
}

// The status area of the main display, as the items' windows give it.
std::vector<Row> windowRows(const World& world) {
    std::vector<Row> result;
    for (const auto& placed : world.menuBar().placedItems())
        result.push_back(rowOf(world, placed.id, placed.owner, placed.frame, placed.visibility));
    return result;
}

// One display's bar as the menu-bar agent draws it, the overflow chevron in its place.
std::vector<Row> drawnRows(const World& world, const MenuBarAgent::Bar& bar) {
    std::vector<Row> result;
    bool chevronListed = false;
    for (const auto& cell : bar.cells) {
        if (bar.chevron && !chevronListed && cell.visibility == ItemVisibility::folded) {
            auto agent = world.menuBarAgent().pid().value_or(0);
            auto chevron = rowOf(world, 0, agent, *bar.chevron, ItemVisibility::visible);
            chevron.state = "chevron";
            chevron.label = std::string(MenuBarAgent::chevronDescription);
            result.push_back(chevron);
            chevronListed = true;
        }
        result.push_back(rowOf(world, cell.item, cell.owner, cell.frame, cell.visibility));
    }
    return result;
}

void appendTable(std::string& out, const std::vector<Row>& rows) {
    char line[512];
    std::snprintf(line, sizeof line, "%9s %7s  %-16s %-22s %s\n", "x", "width", "state", "owner", "item");
    out += line;
    for (const auto& row : rows) {
        std::snprintf(line, sizeof line, "%9.1f %7.1f  %-16s %-22s %s\n", row.frame.minX(), row.frame.width(),
                      row.state.c_str(), row.owner.c_str(), row.label.c_str());
        out += line;
    }
}

std::string displayLine(const DisplaySpec& display) {
    char line[512];
    std::snprintf(line, sizeof line, "%s, %.0f x %.0f, menu bar %.0f pt", display.name.c_str(), display.frame.width(),
                  display.frame.height(), display.menuBarThickness);
    std::string out = line;
    if (auto gap = Displays::notchGap(display)) {
        std::snprintf(line, sizeof line, ", notch %.0f to %.0f", gap->first, gap->second);
        out += line;
    }
    return out;
}

rt::json::Value jsonRows(const std::vector<Row>& rows) {
    auto items = rt::json::Value::array();
    for (const auto& row : rows) {
        items.push_back({{"owner", row.owner},
                         {"bundleIdentifier", row.bundle},
                         {"item", row.label},
                         {"x", row.frame.minX()},
                         {"width", row.frame.width()},
                         {"state", row.state}});
    }
    return items;
}

}  // namespace

std::string BarReport::text(const World& world) {
    auto guard = world.lock();
    std::string out;
    char line[512];
    const char* away = world.menuBar().isShown() ? "" : ", bar hidden";
    if (world.barDrawnByAgent()) {
        for (const auto& bar : world.menuBarAgent().bars()) {
            if (!out.empty()) out += "\n";
            std::snprintf(line, sizeof line, ", menus end at %.0f, cut line at %.0f%s\n", bar.menusEnd, bar.cutLine, away);
            out += displayLine(bar.display) + line;
            appendTable(out, drawnRows(world, bar));
        }
        return out.empty() ? "no display\n" : out;
    }
    if (auto display = world.displays().mainDisplay()) {
        std::snprintf(line, sizeof line, ", menus end at %.0f%s\n", world.menuBar().menusEndX(), away);
        out += displayLine(*display) + line;
    } else {
        out += "no display\n";
    }
    appendTable(out, windowRows(world));
    return out;
}

rt::json::Value BarReport::json(const World& world) {
    auto guard = world.lock();
    rt::json::Value report{{"items", jsonRows(windowRows(world))}, {"barShown", world.menuBar().isShown()}};
    if (world.barDrawnByAgent()) {
        auto displays = rt::json::Value::array();
        for (const auto& bar : world.menuBarAgent().bars()) {
            displays.push_back({{"name", bar.display.name},
                                {"menusEnd", bar.menusEnd},
                                {"cutLine", bar.cutLine},
                                {"items", jsonRows(drawnRows(world, bar))}});
        }
        report["displays"] = displays;
    }
    return report;
}

}  // namespace sim
