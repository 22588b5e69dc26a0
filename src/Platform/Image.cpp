#include "Platform/Image.hpp"

#include <algorithm>

namespace platform {

std::shared_ptr<const Image> Image::filled(int width, int height, std::uint32_t rgbaColor, double scale) {
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->scale = scale;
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

std::shared_ptr<const Image> Image::cropped(int x, int y, int cropWidth, int cropHeight) const {
    int left = std::max(x, 0);
    int top = std::max(y, 0);
    int right = std::min(x + cropWidth, width);
    int bottom = std::min(y + cropHeight, height);
    if (right <= left || bottom <= top) return nullptr;
    auto image = std::make_shared<Image>();
    image->width = right - left;
    image->height = bottom - top;
    image->scale = scale;
    image->rgba.reserve(static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4);
    for (int row = top; row < bottom; ++row) {
        auto begin = rgba.begin() + (static_cast<std::ptrdiff_t>(row) * width + left) * 4;
        image->rgba.insert(image->rgba.end(), begin, begin + static_cast<std::ptrdiff_t>(image->width) * 4);
    }
    return image;
}

}  // namespace platform
