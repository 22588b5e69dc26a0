#pragma once

#include "Platform/Image.hpp"

namespace platform {

// The image drawn to fill a new width x height picture from its whole source, each target pixel the
// coverage-weighted average of the source pixels under it (alpha-weighted, so transparent pixels add no
// colour). The drawing shows what the source shows at the same size in points, so its scale grows with its
// width. Null for an empty source or target size.
ImageRef drawnScaled(const Image& source, int width, int height);

}  // namespace platform
