#include "MenuBarEngine/SortOptimizer.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "MenuBarEngine/LongestIncreasingRun.hpp"

namespace zorvel::SortOptimizer {

namespace {

using Order = std::vector<std::string>;
using NextMove = std::function<std::optional<std::pair<std::string, std::int64_t>>(const Order&)>;

constexpr double defaultWidth = 24;
// Time a drag costs besides its legs: the hold, plus what posting and settling take on a real bar.
constexpr std::int64_t perDragOverhead = 130'000;

std::optional<std::pair<std::string, std::int64_t>> selectionAt(const Order& working, const Order& goal,
                                                                std::size_t i) {
    if (i < working.size() && working[i] != goal[i]) return std::pair{goal[i], static_cast<std::int64_t>(i)};
    return std::nullopt;
}

std::optional<std::pair<std::string, std::int64_t>> selectionLTR(const Order& working, const Order& goal) {
    for (std::size_t i = 0; i < goal.size(); ++i) {
        if (auto move = selectionAt(working, goal, i)) return move;
    }
    return std::nullopt;
}

std::optional<std::pair<std::string, std::int64_t>> selectionRTL(const Order& working, const Order& goal) {
    for (std::size_t i = goal.size(); i-- > 0;) {
        if (auto move = selectionAt(working, goal, i)) return move;
    }
    return std::nullopt;
}

// Keeps one longest run of items already in goal order and moves every other item to its goal place.
std::vector<std::pair<std::string, std::int64_t>> lisKeepMoves(const Lane& lane) {
    std::map<std::string, std::size_t> goalPosition;
    for (std::size_t i = 0; i < lane.goal.size(); ++i) goalPosition.emplace(lane.goal[i], i);
    std::vector<double> ranks;
    Order ranked;
    for (const auto& key : lane.current) {
        auto found = goalPosition.find(key);
        if (found == goalPosition.end()) continue;
        ranks.push_back(static_cast<double>(found->second));
        ranked.push_back(key);
    }
    std::set<std::string> kept;
    for (std::size_t at : longestIncreasingRun(ranks)) kept.insert(ranked[at]);
    std::vector<std::pair<std::string, std::int64_t>> moves;
    for (std::size_t i = 0; i < lane.goal.size(); ++i) {
        if (!kept.contains(lane.goal[i])) moves.emplace_back(lane.goal[i], static_cast<std::int64_t>(i));
    }
    return moves;
}

double centerOf(const std::map<std::string, double>& centers, const std::string& key) {
    auto found = centers.find(key);
    return found == centers.end() ? 0 : found->second;
}

std::optional<Plan> simulate(const Lane& lane, std::string strategy, const MoveCoordinator::Gesture& gesture,
                             const NextMove& nextMove) {
    Order working = lane.current;
    Plan plan{std::move(strategy), {}, 0};
    const std::size_t moveCap = 4 * lane.current.size() + 8;
    while (working != lane.goal) {
        if (plan.moves.size() >= moveCap) return std::nullopt;
        auto next = nextMove(working);
        if (!next) return std::nullopt;
        const double before = centerOf(lane.centers(working), next->first);
        working = applied(std::move(working), next->first, next->second);
        const double after = centerOf(lane.centers(working), next->first);
        plan.moves.push_back(Move{next->first, next->second, std::abs(after - before)});
    }
    std::vector<double> distances;
    for (const auto& move : plan.moves) distances.push_back(move.distance);
    plan.microseconds = sequenceMicroseconds(distances, gesture);
    return plan;
}

std::vector<Plan> simulateAll(const Lane& lane, const MoveCoordinator::Gesture& gesture) {
    std::vector<Plan> plans;
    auto keep = [&](std::optional<Plan> plan) {
        if (plan) plans.push_back(std::move(*plan));
    };
    keep(simulate(lane, "selectionLTR", gesture, [&](const Order& w) { return selectionLTR(w, lane.goal); }));
    keep(simulate(lane, "selectionRTL", gesture, [&](const Order& w) { return selectionRTL(w, lane.goal); }));
    auto moves = lisKeepMoves(lane);
    std::size_t handedOut = 0;
    keep(simulate(lane, "lisKeep", gesture,
                  [&](const Order&) -> std::optional<std::pair<std::string, std::int64_t>> {
                      if (handedOut == moves.size()) return std::nullopt;
                      return moves[handedOut++];
                  }));
    return plans;
}

std::int64_t legMicroseconds(double distance, const MoveCoordinator::Gesture& gesture) {
    return MoveCoordinator::eventsPerLeg(distance, gesture.stepPx) * gesture.stepDelay + gesture.dwell;
}

}  // namespace

std::map<std::string, double> Lane::centers(const std::vector<std::string>& order) const {
    std::map<std::string, double> result;
    double x = originX;
    for (const auto& key : order) {
        auto found = widths.find(key);
        const double width = found == widths.end() ? defaultWidth : found->second;
        result[key] = x + width / 2;
        x += width + gap;
    }
    return result;
}

std::vector<std::string> applied(std::vector<std::string> order, const std::string& id, std::int64_t index) {
    auto found = std::find(order.begin(), order.end(), id);
    if (found == order.end()) return order;
    order.erase(found);
    const auto at = std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(order.size()));
    order.insert(order.begin() + at, id);
    return order;
}

std::int64_t sequenceMicroseconds(const std::vector<double>& distances,
                                  const MoveCoordinator::Gesture& gesture) {
    std::int64_t total = 0;
    for (double d : distances) {
        const double travel = std::abs(d);
        total += gesture.hold + perDragOverhead;
        if (travel >= MoveCoordinator::swingPx) {
            total += legMicroseconds(travel, gesture);
        } else {
            total += legMicroseconds(MoveCoordinator::swingPx, gesture) +
                     legMicroseconds(travel + MoveCoordinator::swingPx, gesture);
        }
    }
    return total;
}

std::vector<Plan> candidates(const Lane& lane, const MoveCoordinator::Gesture& gesture) {
    auto plans = simulateAll(lane, gesture);
    std::stable_sort(plans.begin(), plans.end(),
                     [](const Plan& a, const Plan& b) { return a.microseconds < b.microseconds; });
    return plans;
}

bool needsSorting(const Lane& lane) {
    auto current = lane.current;
    auto goal = lane.goal;
    std::sort(current.begin(), current.end());
    std::sort(goal.begin(), goal.end());
    return current == goal && lane.current != lane.goal;
}

std::optional<Plan> fastest(const std::vector<Plan>& plans) {
    if (plans.empty()) return std::nullopt;
    return *std::min_element(plans.begin(), plans.end(), [](const Plan& a, const Plan& b) {
        if (a.microseconds != b.microseconds) return a.microseconds < b.microseconds;
        if (a.moves.size() != b.moves.size()) return a.moves.size() < b.moves.size();
        return a.strategy < b.strategy;
    });
}

std::optional<Plan> bestPlan(const Lane& lane, const MoveCoordinator::Gesture& gesture) {
    if (!needsSorting(lane)) return std::nullopt;
    return fastest(simulateAll(lane, gesture));
}

}  // namespace zorvel::SortOptimizer
