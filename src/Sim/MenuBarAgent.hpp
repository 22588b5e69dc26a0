#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Geometry.hpp"
#include "Sim/BarItem.hpp"
#include "Sim/DisplaySpec.hpp"
#include "Sim/Faults.hpp"
#include "Sim/MenuBar.hpp"

namespace sim {

class World;

// From OS 27 on, the system's menu-bar agent ("com.apple.MenuBarAgent") draws one bar per display: the
// frontmost application's menus at its left and every status item in the bar's order from its right end.
// Items that fit right of the menus are drawn; when an item reaches into the menus the bar shows the overflow
// chevron in its place and folds it and every item left of it; an item that reaches past the cut line (the
// right edge of the application-name menu) is cut off with everything left of it, and no chevron shows.
// The world's AgentFaults make it misdraw: leave cells it should cut, fold where it should cut, leave items
// out.
class MenuBarAgent {
public:
    static constexpr std::string_view bundleIdentifier = "com.apple.MenuBarAgent";
    static constexpr std::string_view chevronDescription = "Show Hidden Menu Bar Items";
    static constexpr double chevronWidth = 26;

    // One item on one display's bar: drawn (visible, or inNotch when its middle lies under the camera
    // housing), folded behind the chevron, cut, or tooWide.
    struct Cell {
        ItemId item = 0;
        platform::ProcessId owner = 0;
        bool system = false;
        platform::Rect frame;  // global display space
        ItemVisibility visibility = ItemVisibility::visible;
        // What the agent lists as the bar window's children: drawn and folded cells.
        bool listed() const {
            return visibility != ItemVisibility::cut && visibility != ItemVisibility::tooWide &&
                   visibility != ItemVisibility::noWidth;
        }
    };
    struct Bar {
        DisplaySpec display;
        platform::Rect frame;  // global: the bar across the top of the display
        std::vector<MenuBar::MenuTitle> menus;
        double menusEnd = 0;  // global x
        double cutLine = 0;   // global x
        std::vector<Cell> cells;  // left to right, every seated item
        std::optional<platform::Rect> chevron;
    };

    explicit MenuBarAgent(World& world);

    // The agent's process while it runs.
    std::optional<platform::ProcessId> pid() const;
    // One bar per display, in the displays' order.
    const std::vector<Bar>& bars() const;
    const Bar* bar(platform::DisplayId display) const;
    // The drawn, visible cell under a point.
    std::optional<Cell> hit(platform::Point global) const;
    // The display whose x range holds x.
    std::optional<DisplaySpec> displayAt(double x) const;

private:
    struct Key {
        std::uint64_t revision = 0;
        std::vector<DisplaySpec> displays;
        std::optional<platform::ProcessId> frontmost;
        double primaryHeight = 0;
        AgentFaults faults;
        friend bool operator==(const Key&, const Key&) = default;
    };
    Bar draw(const DisplaySpec& display, double primaryHeight, const AgentFaults& faults) const;

    World& world_;
    // Accessibility reads one cell attribute at a time, so the bars are kept until something they depend on
    // changes.
    mutable std::optional<std::pair<Key, std::vector<Bar>>> drawn_;
};

}  // namespace sim
