#pragma once

#include <memory>

#include "Sim/Artwork.hpp"

namespace simdesktop {

class DesignTokens;

// The drawn Mac's pictures of its applications: each application's icon is its item's glyph (or its initial)
// in white on a rounded tile of its colour, and each item shows its glyph as the drawn bar does, so a capture
// of the bar shows what the person sees there.
sim::Artwork applicationArtwork(std::shared_ptr<const DesignTokens> tokens);

}  // namespace simdesktop
