#pragma once

#include <filesystem>

// The Menu Bar Layout pane (pixel-perfect chips over a light and a dark desktop picture, a drag's caret, a
// hover label, the banners), the Style pane with a tint, the Spacing pane's log-out card and its refusal, and
// the desktop's bar under each layer of the overlay, light and dark. False when a picture could not be written.
bool writeLayoutPanes(const std::filesystem::path& folder, const std::filesystem::path& home);
