#include "Platform/ImageDrawing.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

ImageRef drawnScaled(const Image& source, int width, int height) {
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0) return nullptr;
    if (source.rgba.size() !=
        static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height) * 4)
        return nullptr;
    auto target = std::make_shared<Image>();
    target->width = width;
    target->height = height;
    target->scale = source.scale * width / source.width;
    target->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const double sx = static_cast<double>(source.width) / width;
    const double sy = static_cast<double>(source.height) / height;
    for (int ty = 0; ty < height; ++ty) {
        const double y0 = ty * sy, y1 = (ty + 1) * sy;
        for (int tx = 0; tx < width; ++tx) {
            const double x0 = tx * sx, x1 = (tx + 1) * sx;
            double color[3] = {0, 0, 0}, alpha = 0, area = 0;
            for (int y = static_cast<int>(y0); y < std::min(source.height, static_cast<int>(std::ceil(y1)));
                 ++y) {
                const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
                for (int x = static_cast<int>(x0);
                     x < std::min(source.width, static_cast<int>(std::ceil(x1))); ++x) {
                    const double w = wy * (std::min<double>(x + 1, x1) - std::max<double>(x, x0));
                    const std::uint8_t* p =
                        &source.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width) +
                                      static_cast<std::size_t>(x)) *
                                     4];
                    const double a = p[3] * w;
                    for (int c = 0; c < 3; ++c) color[c] += p[c] * a;
                    alpha += a;
                    area += w;
                }
            }
            std::uint8_t* out =
                &target->rgba[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(tx)) *
                              4];
            for (int c = 0; c < 3; ++c)
                out[c] = alpha > 0 ? static_cast<std::uint8_t>(std::lround(color[c] / alpha)) : 0;
            out[3] = area > 0 ? static_cast<std::uint8_t>(std::lround(alpha / area)) : 0;
        }
    }
    return target;
}

}  // namespace platform
