#include "ZorvelUI/Appearance/HexColor.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zorvel {

namespace {

std::string_view trimmedOfSpacesAndTabs(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int byteOf(double component) {
    const double scaled = std::isnan(component) ? 0 : std::round(component * 255);
    return static_cast<int>(std::clamp(scaled, 0.0, 255.0));
}

}  // namespace

std::optional<RgbColor> colorFromHex(std::string_view text) {
    auto digits = trimmedOfSpacesAndTabs(text);
    if (digits.starts_with('#')) digits.remove_prefix(1);
    if (digits.size() != 6) return std::nullopt;
    // Six digits exactly: a sign would make "-00001" a colour no one picked.
    long value = 0;
    for (char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
    }
    return RgbColor{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

std::string hexString(const RgbColor& color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byteOf(color.red), byteOf(color.green), byteOf(color.blue));
    return text;
}

}  // namespace zorvel
