#include "Sim/DesktopPictures.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "Sim/World.hpp"

namespace sim {

namespace {

constexpr int pictureWidth = 512;
constexpr int pictureHeight = 320;

struct Stop {
    double at;
    std::array<double, 3> rgb;
};

// lround for a value from 0 to 255, without the call: half away from zero, as the subtraction is exact.
std::uint8_t roundNonNegative(double value) {
    const auto whole = static_cast<std::uint8_t>(value);
    return static_cast<std::uint8_t>(whole + (value - whole >= 0.5));
}

std::array<double, 3> along(const std::array<Stop, 3>& stops, double t) {
    t = std::clamp(t, 0.0, 1.0);
    std::size_t i = t <= stops[1].at ? 0 : 1;
    double span = stops[i + 1].at - stops[i].at;
    double f = span > 0 ? (t - stops[i].at) / span : 0;
    std::array<double, 3> rgb{};
    for (int c = 0; c < 3; ++c) rgb[c] = stops[i].rgb[c] + (stops[i + 1].rgb[c] - stops[i].rgb[c]) * f;
    return rgb;
}

// Dusk over the water, darkest at the top left; or a warm morning haze, lightest at the top. Both fall
// along the diagonal, with a soft ridge of hills across the lower third.
platform::ImageRef paint(DesktopPicture kind) {
    const bool dark = kind == DesktopPicture::dark;
    const std::array<Stop, 3> sky = dark ? std::array<Stop, 3>{{{0, {0x2F, 0x45, 0x5C}},
                                                                 {0.6, {0x6B, 0x5A, 0x6E}},
                                                                 {1, {0xC2, 0x8A, 0x5C}}}}
                                         : std::array<Stop, 3>{{{0, {0xF4, 0xEE, 0xE2}},
                                                                 {0.55, {0xE6, 0xD3, 0xB4}},
                                                                 {1, {0xC9, 0xA4, 0x78}}}};
    const std::array<double, 3> ridge = dark ? std::array<double, 3>{0x24, 0x22, 0x30}
                                             : std::array<double, 3>{0xB8, 0x9A, 0x74};
    auto image = std::make_shared<platform::Image>();
    image->width = pictureWidth;
    image->height = pictureHeight;
    image->rgba.resize(std::size_t(pictureWidth) * pictureHeight * 4);
    // The ridge's height depends on the column alone: worked out once a column, not once a pixel.
    std::array<double, pictureWidth> across{};
    std::array<double, pictureWidth> crest{};
    for (int x = 0; x < pictureWidth; ++x) {
        across[x] = double(x) / (pictureWidth - 1);
        crest[x] = 0.72 - 0.06 * std::sin(across[x] * 5.3 + 0.8) - 0.03 * std::sin(across[x] * 13.1);
    }
    for (int y = 0; y < pictureHeight; ++y) {
        const double down = double(y) / (pictureHeight - 1);
        auto* row = &image->rgba[std::size_t(y) * pictureWidth * 4];
        for (int x = 0; x < pictureWidth; ++x) {
            auto rgb = along(sky, (across[x] + down) / 2);
            double hill = std::clamp((down - crest[x]) * 18, 0.0, 1.0) * 0.55;
            auto* pixel = row + std::size_t(x) * 4;
            for (int c = 0; c < 3; ++c) pixel[c] = roundNonNegative(rgb[c] + (ridge[c] - rgb[c]) * hill);
            pixel[3] = 0xFF;
        }
    }
    return image;
}

}  // namespace

platform::ImageRef DesktopPictures::picture(DesktopPicture kind) {
    // Each painted the first time it is shown: a Mac on the dark picture never paints the light one.
    switch (kind) {
        case DesktopPicture::light: {
            static const platform::ImageRef light = paint(DesktopPicture::light);
            return light;
        }
        case DesktopPicture::dark: {
            static const platform::ImageRef dark = paint(DesktopPicture::dark);
            return dark;
        }
        case DesktopPicture::none: return nullptr;
    }
    return nullptr;
}

platform::ImageRef DesktopPictures::desktopPicture(platform::DisplayId display) const {
    auto guard = world_->lock();
    auto shown = world_->displays().display(display);
    return shown ? picture(shown->desktopPicture) : nullptr;
}

}  // namespace sim
