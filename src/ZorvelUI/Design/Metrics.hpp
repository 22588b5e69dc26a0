#pragma once

namespace zorvel::design {

// Shapes and the widths the layouts share, in points.
namespace metrics {

// Continuous rounded rectangles.
inline constexpr double cardRadius = 12;
inline constexpr double rowRadius = 8;
inline constexpr double buttonRadius = 8;
inline constexpr double chipRadius = 7;
inline constexpr double keyCapRadius = 4;
// Spacing moves in steps of this.
inline constexpr double grid = 4;

// A settings row's control column: the default, a text field's and the wide one.
inline constexpr double rowControlWidth = 300;
inline constexpr double rowFieldWidth = 260;
inline constexpr double rowWideWidth = 380;
inline constexpr double rowSliderWidth = 248;
inline constexpr double rowReadoutWidth = 44;
// The least label width of a button in a row's control column.
inline constexpr double buttonColumnWidth = 126;
// The update window's footer buttons.
inline constexpr double footerUpdateWidth = 144;
// How far a drag on a window's background goes before it moves the window.
inline constexpr double windowDragThreshold = 3;

}  // namespace metrics

}  // namespace zorvel::design
