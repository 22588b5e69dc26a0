#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "MenuBarEngine/BarGeometry.hpp"
#include "MenuBarEngine/DragPlan.hpp"
#include "MenuBarEngine/MenuBarItem.hpp"
#include "MenuBarEngine/SectionLayout.hpp"
#include "Runtime/Json.hpp"

namespace zorvel::Reconciler {

// The modelled sort of every lane whose items are in the right lane but out of order: a record for the
// reconcile log and the total modelled time. It decides no drag.
struct SortPlan {
    rt::json::Value record;  // {"kind": "sort-plan", "lanes", "modeledMs"}
    std::int64_t microseconds = 0;
};

SortPlan sortPlan(const std::vector<MenuBarItem>& items, const SectionLayout& layout);

// The bar as it should look once the planned drag is done, so a batch can plan its next drag without a scan.
BarGeometry predictedReflow(const BarGeometry& geometry, const DragPlan& plan, const SectionLayout& layout);

// Left edges of the engine's own windows; absent when unreadable.
struct OwnEdges {
    std::optional<double> hiddenSep;
    std::optional<double> alwaysSep;
    std::optional<double> icon;
};

// Item positions and the engine's own edges, compact enough to compare before and after a drag.
rt::json::Value reflowSnapshot(const std::vector<MenuBarItem>& items, const OwnEdges& edges);

}  // namespace zorvel::Reconciler
