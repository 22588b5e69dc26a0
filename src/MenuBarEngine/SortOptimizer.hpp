#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MenuBarEngine/MoveCoordinator.hpp"

namespace zorvel::SortOptimizer {

// One lane to sort: its items' keys now and as wanted, their widths, and where the lane starts.
struct Lane {
    std::vector<std::string> current;
    std::map<std::string, double> widths;  // a key without a width counts as 24 points
    std::vector<std::string> goal;         // each key once
    double originX = 0;
    double gap = 0;

    // Each key's centre x when the lane's items stand in that order.
    std::map<std::string, double> centers(const std::vector<std::string>& order) const;
};

struct Move {
    std::string id;
    std::int64_t toIndex = 0;  // in the order after the item was taken out
    double distance = 0;       // how far the item's centre travels
    friend bool operator==(const Move&, const Move&) = default;
};

struct Plan {
    std::string strategy;  // "selectionLTR", "selectionRTL" or "lisKeep"
    std::vector<Move> moves;
    std::int64_t microseconds = 0;
    friend bool operator==(const Plan&, const Plan&) = default;
};

// Every strategy's plan that reaches the goal, fastest first (ties keep the strategies' order).
std::vector<Plan> candidates(const Lane& lane, const MoveCoordinator::Gesture& gesture);

// Whether the lane holds exactly the goal's keys and is not yet in goal order.
bool needsSorting(const Lane& lane);

// The fastest plan, then the one with fewer moves, then by strategy name; none when there is no plan.
std::optional<Plan> fastest(const std::vector<Plan>& plans);

// The fastest plan of every strategy; none when the lane does not need sorting.
std::optional<Plan> bestPlan(const Lane& lane, const MoveCoordinator::Gesture& gesture);

// The modelled time of drags over these distances, counting the hold, the legs and their pauses.
std::int64_t sequenceMicroseconds(const std::vector<double>& distances,
                                  const MoveCoordinator::Gesture& gesture);

// The order with the first occurrence of id moved to index (clamped to the order's ends).
std::vector<std::string> applied(std::vector<std::string> order, const std::string& id, std::int64_t index);

}  // namespace zorvel::SortOptimizer
