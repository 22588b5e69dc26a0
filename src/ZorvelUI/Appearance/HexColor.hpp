#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvel {

// An opaque sRGB colour, each component 0...1.
struct RgbColor {
    double red = 0;
    double green = 0;
    double blue = 0;

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

// "#RRGGBB" or "RRGGBB", spaces and tabs around it allowed, digits in either case; none for anything else
// (three digits, a second "#", a sign, a character that is no hexadecimal digit).
std::optional<RgbColor> colorFromHex(std::string_view text);

// "#RRGGBB" in upper case, each component times 255 rounded half away from zero, held to 0...255.
std::string hexString(const RgbColor& color);

}  // namespace zorvel
