#pragma once

namespace zorvel::goldengate {

// A drawn cell is taken for one of our items when its width is within this of the item's drawn width.
inline constexpr double widthMatch = 1.5;
// The drawn width of our icon item and of a spacer in its square form.
inline constexpr double squareLength = 22;
// How far from our icon's middle a bar window may draw it and still be the bar that shows it.
inline constexpr double iconTolerance = 3;
// A menu extent belongs to the display whose left edge is within this of the extent's.
inline constexpr double extentDisplaySlack = 1;

}  // namespace zorvel::goldengate
