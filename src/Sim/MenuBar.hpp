#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/StatusItemWindow.hpp"
#include "Sim/BarItem.hpp"
#include "Sim/DisplaySpec.hpp"
#include "Sim/MenuBarSettings.hpp"

namespace sim {

class World;

// The status area of the menu bar on the main display, laid out by the bar's own rules: from the right end
// leftwards, the system's items first, then every other item in the bar's order, with the spacing between
// neighbours. A length change keeps the item's right edge and shifts everything on its left; items pushed
// past the left edge keep their order and get negative x. New items are seated after a delay, at their
// remembered position when their autosave name (or, without one, "Item-" and their index among their
// application's items when made) has one, else at the left end; an item's position is remembered when it is
// seated, dragged or removed.
//
// From OS 27 on the menu-bar agent draws the bar on every display (MenuBarAgent); the items' windows and
// Accessibility frames follow the agent's layout of the main display, each item as wide as its length plus
// the item padding, and whether an item shows is what the agent draws there.
class MenuBar {
public:
    explicit MenuBar(World& world);

    void configure(MenuBarSettings settings);
    MenuBarSettings settings() const;
    void setItemSpacing(double spacing);
    // The system's status-item spacing in effect this login session ("NSStatusItemSpacing"); none: the
    // system's default of 16. Every gap between neighbours (on the agent's bar, every item's padding) moves by
    // the difference from 16, never below 0, so items never overlap.
    void setSystemSpacing(std::optional<double> spacing);
    // The gap between neighbouring items (none on the agent's bar, which pads items instead) and the agent's
    // padding of an item, with the system's spacing.
    double itemGap() const;
    double itemPadding() const;
    void setSeatingDelay(std::optional<rt::Duration> delay);

    // seatNow: in place at once, at the right end of the items (a bar that was already laid out), else seated
    // after the seating delay.
    ItemId addItem(platform::ProcessId owner, const StatusItemSpec& blueprint, bool seatNow);
    void removeItem(ItemId id);
    void removeItemsOf(platform::ProcessId owner);
    void setLength(ItemId id, double length);
    void setAutosaveName(ItemId id, std::string name);

    // Runs fn on the item under the world's lock; false when there is no such item.
    bool withItem(ItemId id, const std::function<void(BarItem&)>& fn);
    std::optional<BarItem> item(ItemId id) const;
    // For a caller that holds the world's lock: the item without a copy; valid while the lock is held.
    const BarItem* findItem(ItemId id) const;
    std::vector<ItemId> itemsOf(platform::ProcessId owner) const;

    // Seated items, left to right.
    std::vector<PlacedItem> placedItems() const;
    std::optional<PlacedItem> placed(ItemId id) const;
    std::optional<platform::StatusItemWindow> window(ItemId id) const;
    double thickness() const;
    double widthOf(const BarItem& item) const;

    // Whether the menu-bar agent draws the bar (OS 27 and later).
    bool drawnByAgent() const;
    // How wide the agent draws an item: its length (a square item counts 22) plus the item padding.
    double drawnWidthOf(const BarItem& item) const;
    // One seated item as the agent lays it out on one display (global x).
    struct RowSlot {
        ItemId id = 0;
        platform::ProcessId owner = 0;
        bool system = false;
        double minX = 0;
        double width = 0;
        bool takesRoom = true;  // false: wider than half the display, so not drawn there
        bool omitted = false;   // the agent does not draw it on this display (a fault): it takes no room
    };
    // The agent's row on a display, left to right: every display shows the same items in the same order,
    // right-aligned from its right end; an item wider than half the display takes no room there.
    std::vector<RowSlot> rowOn(const DisplaySpec& display) const;
    // Grows with every change of the items, their order or their lengths.
    std::uint64_t revision() const;
    // The Apple menu at the left end of the bar, before the frontmost application's menus.
    static constexpr double appleMenuWidth = 44;
    struct MenuTitle {
        double x = 0;  // global
        double width = 0;
        friend bool operator==(const MenuTitle&, const MenuTitle&) = default;
    };
    // The frontmost application's menu titles on the main display, left to right.
    std::vector<MenuTitle> menuTitles() const;
    // The same titles as a display's bar draws them, after its Apple menu and around its notch.
    std::vector<MenuTitle> menuTitlesOn(const DisplaySpec& display) const;
    // Where the frontmost application's menus end (global x).
    double menusEndX() const;

    // Whether the bar is down: always, unless it hides automatically and the pointer has not rested at the
    // top.
    bool isShown() const;
    void pointerMoved(platform::Point global);

    // The item under a point, when it is visible there.
    std::optional<PlacedItem> hitTest(platform::Point global) const;
    // Inserts the item in the order at the release point: after every other item whose middle lies left of
    // it on the bar it was released on.
    void moveItem(ItemId id, platform::Point release);

    // Remembered positions per application key and autosave name: the distance of the item's right edge from
    // the right end of the status area.
    void setRememberedPosition(const std::string& appKey, const std::string& autosaveName, double offset);
    // How an application's item with that autosave name answers Command-drags, from when it gets the name.
    void setDragPolicy(const std::string& appKey, const std::string& autosaveName, DragPolicy policy);

    // The agent's faults changed: the bar is laid out and drawn again.
    void agentFaultsChanged();
    // What the menu-bar agent does when it runs again: the items come back one by one, in the order they were
    // made, each at the place it saved when last seated or dragged; the system's stay. A place is its right
    // edge's distance from the bar's right end among the items made before it (the later ones are not back
    // yet), all as long as they were made, so a length changed since moves nothing, while an item dragged past
    // another since that one saved its place can come back on its other side.
    void seatEveryItemAgain();

private:
    // What the layout depends on outside the bar's own state.
    struct LayoutKey {
        std::uint64_t displays = 0;  // their revision
        std::optional<platform::ProcessId> frontmost;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    // Accessibility asks for one frame at a time, so the layout is kept until the bar changes (every mutator
    // drops it after its change) or something it depends on does.
    struct Layout {
        LayoutKey key;
        std::vector<PlacedItem> items;
        std::map<ItemId, std::size_t> index;
    };
    const Layout& layout() const;
    const PlacedItem* findPlaced(ItemId id) const;  // in layout(), valid until the bar changes
    std::vector<PlacedItem> computePlacedItems() const;
    void changed();
    // The bar comes down once the pointer has rested at the top since `since`.
    void scheduleReveal(rt::MonoTime since);
    ItemVisibility agentVisibility(ItemId id, const RowSlot& slot, const DisplaySpec& display) const;
    bool omittedOn(const BarItem& item, const DisplaySpec& display) const;

    struct Area {
        double right = 0;
        double top = 0;  // screen space
        double primaryHeight = 0;
    };
    std::optional<Area> area() const;
    std::vector<ItemId> drawOrder() const;  // system items and others, left to right
    void seat(ItemId id);
    void scheduleSeating(ItemId id);
    void eraseItem(ItemId id);
    void rememberPosition(ItemId id);
    std::string savedNameOf(const BarItem& item) const;
    std::optional<double> rememberedOffsetOf(const BarItem& item) const;
    std::optional<std::string> appKeyOf(const BarItem& item) const;
    std::optional<double> offsetOf(ItemId id) const;
    double widthAsMade(const BarItem& item) const;
    double systemWidthAsMade() const;
    void notePlaceAmongEarlier(ItemId id);
    double followingSystemSpacing(double scenarioValue) const;

    World& world_;
    MenuBarSettings settings_;
    std::optional<double> systemSpacing_;
    std::map<ItemId, BarItem> items_;
    std::map<platform::ProcessId, std::vector<ItemId>> itemsByOwner_;  // ascending ids, as in items_
    std::vector<ItemId> order_;        // seated items of applications, left to right
    std::vector<ItemId> systemOrder_;  // seated system items, left to right
    std::map<std::string, std::map<std::string, double>> remembered_;
    std::map<ItemId, double> placesAmongEarlier_;  // where a restarted agent seats each item again
    std::map<std::string, std::map<std::string, DragPolicy>> policies_;
    ItemId nextId_ = 1;
    std::uint64_t revision_ = 0;
    mutable std::optional<Layout> layout_;
    mutable std::optional<rt::MonoTime> atTopSince_;
    mutable bool revealed_ = false;
};

}  // namespace sim
