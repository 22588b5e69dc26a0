#pragma once

#include <filesystem>

// The design system's gallery: every component in light and dark, enabled, disabled and focused, one PNG
// per page and theme. False when a picture could not be written or a symbol fell back to the neutral glyph.
bool writeGallery(const std::filesystem::path& folder);
