#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MenuBarEngine/BarGeometry.hpp"
#include "MenuBarEngine/DragPlan.hpp"
#include "MenuBarEngine/SectionLayout.hpp"

namespace zorvel {

// Plans counted per attempt key over one run, so a refused drag is not repeated for ever.
using AttemptTable = std::map<std::string, std::int64_t>;

// The most urgent drag toward the layout: the icon, then the separators' order, then items in the wrong
// lane, then items out of order within their lane. Absent when nothing is left that may still be tried.
// A drag that would start behind the notch is passed over without counting an attempt, and added to
// `behindNotch` when given. With `only` given, no other item is dragged: the others keep their places and
// the moved ones are placed around them.
std::optional<DragPlan> planNextDrag(const BarGeometry& geometry, const SectionLayout& layout,
                                     const std::set<MenuBarItemID>& stubbornOrder, AttemptTable& attempts,
                                     std::vector<DragPlan>* behindNotch = nullptr,
                                     const std::set<MenuBarItemID>* only = nullptr);

// The drag that puts our icon right of everything of ours, when it needs one and has drags left.
std::optional<DragPlan> planIconDrag(const BarGeometry& geometry, AttemptTable& attempts);

// How far the bar is from the layout: items in the wrong lane, plus, in each lane, the items outside its
// longest run already in order. It falls as drags take effect and is 0 when only the icon or the separators
// may still need a drag.
std::size_t itemsOutOfPlace(const BarGeometry& geometry, const SectionLayout& layout);

// Whether x lies on some screen, at least inset inside its left and right edges.
bool onABar(double x, const std::vector<platform::Rect>& screens, double inset);

// Items whose order drags are given up: stubborn in more than two runs, or retired as unmovable.
std::set<MenuBarItemID> stubbornSet(const std::map<MenuBarItemID, std::int64_t>& stubbornOrder,
                                    const std::set<MenuBarItemID>& unmovable);

}  // namespace zorvel
