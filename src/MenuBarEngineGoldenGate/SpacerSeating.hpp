#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MenuBarEngine/BarGeometry.hpp"
#include "MenuBarEngine/DragPlan.hpp"

namespace zorvel::goldengate {

// Plans the Command-drags that seat the five spacers: left to right alwaysHiddenSep, alwaysHiddenFill, ...,
// hiddenWide, hiddenSep, hiddenFill, each chain's spacers touching and the always chain left of the hidden
// one. Each chain is anchored on its fill; a spacer out of its seat is dropped into the gap left of its right
// neighbour (the always chain's fill left of hiddenWide). Pure.
namespace SpacerSeating {

using Attempts = std::map<std::string, std::int64_t>;

// The next drag toward the seats, counted in `attempts` under "seat-" + the spacer's name; a spacer already
// dragged twice gets no more. Absent when every spacer is seated or every unseated one has used its drags.
// `others`: the middle x of every other drawn thing, so a drop lands between the neighbours' middles.
std::optional<DragPlan> next(const SpacerFrames& spacers, const std::vector<double>& others, double barY,
                             Attempts& attempts);
bool seated(const SpacerFrames& spacers, const std::vector<double>& others);
// The middle x of the five frames, in SpacerFrames order.
std::array<double, 5> centers(const SpacerFrames& spacers);
// What a chain covers on the bar, from its leftmost spacer to its rightmost one.
platform::Rect chainFrame(const platform::Rect& left, const platform::Rect& right);

}  // namespace SpacerSeating

}  // namespace zorvel::goldengate
