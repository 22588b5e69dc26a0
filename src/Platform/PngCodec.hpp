#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Image.hpp"

namespace platform {

// PNG bytes of an RGBA image (8 bits a sample, no extra chunks), the same bytes for the same pixels.
// None for an empty or malformed image.
std::optional<std::string> encodePng(const Image& image);
// The RGBA image in PNG bytes; null when they are not a PNG.
ImageRef decodePng(std::string_view bytes);

}  // namespace platform
