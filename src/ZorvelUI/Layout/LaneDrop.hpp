#pragma once

#include <map>
#include <optional>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "Platform/Geometry.hpp"

namespace zorvel::LaneDrop {

// The last frame each chip reported, in the lane's coordinates.
using ChipFrames = std::map<MenuBarItemID, platform::Rect>;

// The listed items whose chips have reported a frame, in lane order: the chips a drop is placed among.
std::vector<MenuBarItemID> framedChips(const std::vector<MenuBarItem>& listed, const ChipFrames& frames);

// Where a drop at `x` lands among the framed chips: before the first chip whose middle lies strictly right of
// it, else after the last. A point on a middle counts as after that chip.
int insertionIndex(const std::vector<MenuBarItem>& listed, const ChipFrames& frames, double x);

// The move a drop of `dropped` at `index` asks for: in front of the framed chip at that index, or at the end
// (none) past the last. None at all when the item lands just in front of itself, which changes nothing.
struct Move {
    std::optional<MenuBarItemID> before;
};
std::optional<Move> dropMove(const std::vector<MenuBarItem>& listed, const ChipFrames& frames,
                             const MenuBarItemID& dropped, int index);

}  // namespace zorvel::LaneDrop
