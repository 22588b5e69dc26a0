#include "MenuBarEngine/Reconciler.hpp"

#include <algorithm>

#include "MenuBarEngine/Adoption.hpp"
#include "MenuBarEngine/SortOptimizer.hpp"

namespace zorvel::Reconciler {

namespace {

using platform::Rect;

constexpr double modelGap = 6;

std::string sortKey(const MenuBarItemID& id) {
    return id.bundleID + "#" + std::to_string(id.ordinal) + "#" + id.axIdentifier.value_or("");
}

std::vector<const MenuBarItem*> byMinX(std::vector<const MenuBarItem*> items) {
    std::stable_sort(items.begin(), items.end(), [](const MenuBarItem* a, const MenuBarItem* b) {
        return a->frame.minX() < b->frame.minX();
    });
    return items;
}

rt::json::Value planCost(const SortOptimizer::Plan& plan) {
    return {{"ms", plan.microseconds / 1000}, {"moves", plan.moves.size()}, {"strategy", plan.strategy}};
}

void moveTo(Rect& frame, double x) {
    frame.origin.x = x - frame.width() / 2;
}

}  // namespace

SortPlan sortPlan(const std::vector<MenuBarItem>& items, const SectionLayout& layout) {
    const auto& gesture = MoveCoordinator::Gesture::standard;
    SortPlan result;
    auto lanes = rt::json::Value::array();
    for (Section lane : allSections) {
        std::vector<const MenuBarItem*> present;
        for (const auto& item : items) {
            if (isCountable(item) && layout.section(item.id) == lane) present.push_back(&item);
        }
        if (present.size() < 2) continue;
        SortOptimizer::Lane model;
        model.originX = 0;
        model.gap = modelGap;
        for (const auto* item : byMinX(present)) {
            model.current.push_back(sortKey(item->id));
            model.widths[sortKey(item->id)] = item->frame.width();
        }
        for (const auto& id : layout.ids(lane)) {
            if (std::any_of(present.begin(), present.end(),
                            [&](const MenuBarItem* i) { return i->id == id; })) {
                model.goal.push_back(sortKey(id));
            }
        }
        if (!SortOptimizer::needsSorting(model)) continue;
        const auto plans = SortOptimizer::candidates(model, gesture);
        const auto best = SortOptimizer::fastest(plans);
        if (!best) continue;
        result.microseconds += best->microseconds;
        auto candidates = rt::json::Value::array();
        for (const auto& plan : plans) candidates.push_back(planCost(plan));
        auto record = planCost(*best);
        record.erase("strategy");
        record["winner"] = best->strategy;
        record["lane"] = rawValue(lane);
        record["candidates"] = std::move(candidates);
        lanes.push_back(std::move(record));
    }
    result.record = {
        {"kind", "sort-plan"}, {"lanes", std::move(lanes)}, {"modeledMs", result.microseconds / 1000}};
    return result;
}

BarGeometry predictedReflow(const BarGeometry& geometry, const DragPlan& plan, const SectionLayout& layout) {
    BarGeometry next = geometry;
    if (!plan.track) {
        if (plan.label == "zorvel-icon") {
            moveTo(next.iconFrame, plan.to.x);
            next.iconSafelyRightmost = true;
        } else if (plan.label == "alwaysHiddenSep" && next.alwaysSep) {
            moveTo(*next.alwaysSep, plan.to.x);
            next.separatorsOrdered = next.alwaysSep->minX() < next.hiddenSep.minX();
        }
        return next;
    }
    const MenuBarItemID& moved = *plan.track;
    auto physical = [&](const MenuBarItemID& id) -> std::optional<Section> {
        auto found = next.frames.find(id);
        if (found == next.frames.end() || !(found->second.width() > 0) || id.isSystemPinned())
            return std::nullopt;
        const auto alwaysMinX =
            next.separatorsOrdered && next.alwaysSep ? std::optional(next.alwaysSep->minX()) : std::nullopt;
        return laneAt(found->second.midX(), next.hiddenSep.minX(), alwaysMinX);
    };
    const auto lane = physical(moved);
    if (layout.section(moved) && plan.label.starts_with("order") && lane) {
        std::vector<MenuBarItemID> peers;
        for (const auto& [id, frame] : next.frames) {
            if (physical(id) == lane) peers.push_back(id);
        }
        std::stable_sort(peers.begin(), peers.end(), [&](const MenuBarItemID& a, const MenuBarItemID& b) {
            return next.frames.at(a).midX() < next.frames.at(b).midX();
        });
        std::vector<Rect> slots;
        for (const auto& id : peers) slots.push_back(next.frames.at(id));
        std::erase(peers, moved);
        const auto before = std::count_if(peers.begin(), peers.end(), [&](const MenuBarItemID& id) {
            return next.frames.at(id).midX() < plan.to.x;
        });
        peers.insert(peers.begin() + before, moved);
        // The lane reflows from its left end: each item at its own width, as far from its left neighbour as the
        // items before it stood, so one of another width shifts the ones between its old and new place.
        double left = slots.front().minX();
        for (std::size_t i = 0; i < peers.size(); ++i) {
            auto& frame = next.frames.at(peers[i]);
            frame.origin.x = left;
            if (i + 1 < slots.size()) left = frame.maxX() + (slots[i + 1].minX() - slots[i].maxX());
        }
        return next;
    }
    moveTo(next.frames[moved], plan.to.x);
    return next;
}

rt::json::Value reflowSnapshot(const std::vector<MenuBarItem>& items, const OwnEdges& edges) {
    std::vector<const MenuBarItem*> visible;
    for (const auto& item : items) {
        if (!item.isDormant && item.frame.width() > 0) visible.push_back(&item);
    }
    auto list = rt::json::Value::array();
    for (const auto* item : byMinX(visible)) {
        list.push_back(
            {{"bundleID", item->id.bundleID}, {"midX", item->frame.midX()}, {"width", item->frame.width()}});
    }
    return {{"items", std::move(list)},
            {"hiddenSep", edges.hiddenSep.value_or(-1)},
            {"alwaysSep", edges.alwaysSep.value_or(-1)},
            {"icon", edges.icon.value_or(-1)}};
}

}  // namespace zorvel::Reconciler
