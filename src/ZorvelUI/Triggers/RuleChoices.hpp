#pragma once

#include <optional>
#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "Platform/Image.hpp"
#include "Platform/RunningApplication.hpp"
#include "Platform/Workspace.hpp"
#include "Platform/WorkspaceIcons.hpp"
#include "ZorvelUI/Triggers/LocalizedOrder.hpp"

// What the rule sheet's pickers offer, worked out afresh at each draw.
namespace zorvel::RuleChoices {

struct NetworkOption {
    std::string value;
    std::string label;
    friend bool operator==(const NetworkOption&, const NetworkOption&) = default;
};

struct AppChoice {
    std::string bundleID;
    std::string name;
    platform::ImageRef icon;
    // One entry per application, whatever its name or icon.
    friend bool operator==(const AppChoice& a, const AppChoice& b) { return a.bundleID == b.bundleID; }
};

// The remembered networks, with the current one moved (or added) to the front.
std::vector<std::string> networks(std::vector<std::string> known, const std::optional<std::string>& current);
// Those as picker entries, " (connected)" after the current one, and the form's own network last when the
// list lacks it.
std::vector<NetworkOption> networkOptions(std::vector<std::string> choices, const std::string& ssid,
                                          const std::optional<std::string>& current);

// The running applications with a Dock icon, once each, plus the form's own application when it is not
// among them, sorted by name.
std::vector<AppChoice> apps(const platform::Workspace& workspace, const platform::WorkspaceIcons* icons,
                            const std::string& bundleID, const LocalizedOrder& order);

// An application's icon: the running copy's, else its bundle's Finder icon; none for an unknown application.
platform::ImageRef appIcon(const platform::Workspace& workspace, const platform::WorkspaceIcons* icons,
                           const std::string& bundleID);

// The bar's items a rule may act on: not the system's own, not another menu-bar manager's, not the clock,
// Wi-Fi or battery; sorted by label.
std::vector<MenuBarItem> items(const std::vector<MenuBarItem>& items, const LocalizedOrder& order);

}  // namespace zorvel::RuleChoices
