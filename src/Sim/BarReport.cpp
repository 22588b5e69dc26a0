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
    }
    return "";
}

struct Row {
    std::string owner;
    std::string bundle;
    std::string label;
    PlacedItem placed;
};

std::vector<Row> rows(const World& world) {
    std::vector<Row> result;
    for (const auto& placed : world.menuBar().placedItems()) {
        Row row{"?", "", "", placed};
        if (auto app = world.applications().byPid(placed.owner)) {
            row.owner = app->blueprint.displayName();
            row.bundle = app->blueprint.bundleIdentifier.value_or("pid:" + std::to_string(placed.owner));
        }
        if (auto item = world.menuBar().item(placed.id)) {
            const auto& blueprint = item->blueprint;
            row.label = blueprint.title ? *blueprint.title
                        : blueprint.description ? *blueprint.description
                        : blueprint.identifier ? *blueprint.identifier
                        : !item->autosaveName.empty() ? item->autosaveName
                                                      : item->button.title;
        }
        result.push_back(std::move(row));
    }
    return result;
}

}  // namespace

std::string BarReport::text(const World& world) {
    auto guard = world.lock();
    std::string out;
    char line[512];
    if (auto display = world.displays().mainDisplay()) {
        std::snprintf(line, sizeof line, "%s, %.0f x %.0f, menu bar %.0f pt", display->name.c_str(),
                      display->frame.width(), display->frame.height(), display->menuBarThickness);
        out += line;
        if (auto gap = Displays::notchGap(*display)) {
            std::snprintf(line, sizeof line, ", notch %.0f to %.0f", gap->first, gap->second);
            out += line;
        }
        std::snprintf(line, sizeof line, ", menus end at %.0f%s\n", world.menuBar().menusEndX(),
                      world.menuBar().isShown() ? "" : ", bar hidden");
        out += line;
    } else {
        out += "no display\n";
    }
    std::snprintf(line, sizeof line, "%9s %7s  %-16s %-22s %s\n", "x", "width", "state", "owner", "item");
    out += line;
    for (const auto& row : rows(world)) {
        std::snprintf(line, sizeof line, "%9.1f %7.1f  %-16s %-22s %s\n", row.placed.frame.minX(),
                      row.placed.frame.width(), visibilityName(row.placed.visibility), row.owner.c_str(),
                      row.label.c_str());
        out += line;
    }
    return out;
}

rt::json::Value BarReport::json(const World& world) {
    auto guard = world.lock();
    auto items = rt::json::Value::array();
    for (const auto& row : rows(world)) {
        items.push_back({{"owner", row.owner},
                         {"bundleIdentifier", row.bundle},
                         {"item", row.label},
                         {"x", row.placed.frame.minX()},
                         {"width", row.placed.frame.width()},
                         {"state", visibilityName(row.placed.visibility)}});
    }
    return {{"items", items}, {"barShown", world.menuBar().isShown()}};
}

}  // namespace sim
