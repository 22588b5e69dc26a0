#pragma once

#include <string_view>

namespace zorvel::design::SymbolDrawings {

// The design's own line drawings of the symbols whose only glyph in the icon set is a filled one (the set
// has no outline gear, eye, stack or sparkles), so that views such as the status menu read as one line set.
// Each is SVG path data on the icon set's 24-point grid, stroked `lineWidth` wide with round caps and joins.
inline constexpr double grid = 24;
inline constexpr double lineWidth = 1.8;

// Empty where the icon set's own glyph is drawn.
std::string_view path(std::string_view name);

}  // namespace zorvel::design::SymbolDrawings
