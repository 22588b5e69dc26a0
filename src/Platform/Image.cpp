#include "Platform/Image.hpp"

namespace platform {

std::shared_ptr<const Image> Image::filled(int width, int height, std::uint32_t rgbaColor) {
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
        image->rgba[i] = static_cast<std::uint8_t>(rgbaColor >> 24);
        image->rgba[i + 1] = static_cast<std::uint8_t>(rgbaColor >> 16);
        image->rgba[i + 2] = static_cast<std::uint8_t>(rgbaColor >> 8);
        image->rgba[i + 3] = static_cast<std::uint8_t>(rgbaColor);
    }
    return image;
}

std::uint32_t Image::pixel(int x, int y) const {
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{rgba[i]} << 24) | (std::uint32_t{rgba[i + 1]} << 16) | (std::uint32_t{rgba[i + 2]} << 8) |
           rgba[i + 3];
}

}  // namespace platform
