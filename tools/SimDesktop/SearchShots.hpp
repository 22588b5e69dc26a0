#pragma once

#include <filesystem>

// The search panel (results with aliases and Command numbers; a query that matches nothing), the secondary
// bar (on the material, in pixel-perfect colour, and with nothing hidden) and the Search pane (the items; the
// empty card of a Mac that has not trusted Zorvel yet), light and dark. False when a picture could not be
// written.
bool writeSearchWindows(const std::filesystem::path& folder, const std::filesystem::path& home);
