#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"

namespace zorvel::design {

// How the views show a menu-bar item away from the bar: its symbol, whether its captured glyph is light,
// whether it is listed for hiding at all, and its icon in menus and lists.
namespace ItemDisplay {

// Where an application is installed, by bundle identifier; none when it is not.
using BundlePathLookup = std::function<std::optional<std::filesystem::path>(const std::string& bundleID)>;

// For the system's own Control Center and system UI server items: a system symbol chosen by keywords of the
// lower-cased title and Accessibility identifier (Wi-Fi, battery, sound, Bluetooth, display and AirPlay,
// Focus, now playing, and others); none for every other item, or when no keyword matches.
std::optional<std::string> symbol(const MenuBarItem& item);

// Whether the captured image is mostly light, judged from a grid of its opaque pixels; false without one.
bool capturedGlyphIsLight(const MenuBarItem& item);

// Whether the item is offered for hiding: not the system's pinned items, Control Center, another menu-bar
// manager, Spotlight or Siri, nor a clock, Wi-Fi or battery by its title. A dormant item only when nothing
// awake has its bundle identifier, it was not built in a DerivedData folder, and it has something to show.
bool isListed(const MenuBarItem& item, const std::vector<MenuBarItem>& all, const BundlePathLookup& bundlePathOf);

// The image for an item in menus and lists: its captured image drawn at half its pixel size as a template,
// else its application's icon, else a system symbol.
struct MenuIcon {
    platform::ImageRef image;
    double width = 0;
    double height = 0;
    bool isTemplate = false;
    std::string symbol;  // when there is no image
};
MenuIcon menuIcon(const MenuBarItem& item);

}  // namespace ItemDisplay

}  // namespace zorvel::design
