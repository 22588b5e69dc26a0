#pragma once

#include <filesystem>

// The Settings window's Triggers pane with no rules, and with several rules, a paused notice and permission
// banners; the rule sheet blank, for a Wi-Fi network without Location access and for a notification. Light
// and dark. False when a picture could not be written.
bool writeTriggersWindows(const std::filesystem::path& folder, const std::filesystem::path& home);
