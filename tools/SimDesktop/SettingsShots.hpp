#pragma once

#include <filesystem>

// The Settings window (every pane, each guide card, the import question) and the welcome tour's three steps,
// light and dark, from a Mac that shows every optional part: an offered update, profiles with a hot key,
// both store problems and a sync note. False when a picture could not be written.
bool writeSettingsWindows(const std::filesystem::path& folder, const std::filesystem::path& home);
