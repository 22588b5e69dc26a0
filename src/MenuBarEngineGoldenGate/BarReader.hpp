#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "MenuBarEngineGoldenGate/BarSnapshot.hpp"
#include "Platform/Accessibility.hpp"
#include "Platform/Workspace.hpp"

namespace zorvel::goldengate {

// Reads the drawn menu bars from the system's menu-bar agent, and where the frontmost application's menus
// end, through Accessibility. Stateless; the reads block, so the engine runs them off the main loop. Every
// failure is an absent result.
namespace BarReader {

inline constexpr std::string_view agentBundleIdentifier = "com.apple.MenuBarAgent";
inline constexpr std::string_view chevronDescription = "Show Hidden Menu Bar Items";

// Every drawn bar: the agent's windows wider than 200 and between 0 and 60 points high, with their cells.
std::optional<BarSnapshot> snapshot(platform::Accessibility& accessibility, const platform::Workspace& workspace);

// The frontmost application's menu extent; `screens` are the displays' frames (only their x ranges count).
std::optional<MenuExtent> frontmostMenuExtent(platform::Accessibility& accessibility,
                                              const platform::Workspace& workspace,
                                              const std::vector<platform::Rect>& screens);

// The computation behind it, on the menu titles' frames: the display of the leftmost title, its titles' right
// end, and the right edge of the first title after the leftmost one as the cut line (from 50 to 700 points and
// not past the menus' end, else absent).
std::optional<MenuExtent> extent(const std::vector<platform::Rect>& titles, const std::vector<platform::Rect>& screens);

}  // namespace BarReader

}  // namespace zorvel::goldengate
