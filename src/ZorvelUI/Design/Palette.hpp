#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zorvel::design {

// One colour of the palette: its name as the views use it and its value in each appearance ("#RRGGBB").
struct ColorToken {
    std::string_view name;
    std::string_view light;
    std::string_view dark;
};

// Every colour the views may name. The QML palette and the widget-drawn desktop both read this table.
std::span<const ColorToken> palette();

// A token's value in one appearance; none for a name the palette lacks.
std::optional<std::string_view> colorHex(std::string_view token, bool dark);

}  // namespace zorvel::design
