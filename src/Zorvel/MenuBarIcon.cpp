#include "Zorvel/MenuBarIcon.hpp"

namespace zorvel {

platform::ImageRef menuBarIcon() {
    constexpr int size = 32;  // pixels: 16 points
    auto image = std::make_shared<platform::Image>();
    image->width = size;
    image->height = size;
    image->scale = 2;
    image->rgba.assign(size * size * 4, 0);
    image->isTemplate = true;
    struct Bar {
        int top, left, right;
    };
    for (Bar bar : {Bar{8, 4, 28}, Bar{15, 8, 24}, Bar{22, 12, 20}}) {
        for (int y = bar.top; y < bar.top + 3; ++y)
            for (int x = bar.left; x < bar.right; ++x) {
                auto* pixel = &image->rgba[(y * size + x) * 4];
                pixel[0] = pixel[1] = pixel[2] = 0;
                pixel[3] = 255;
            }
    }
    return image;
}

}  // namespace zorvel
