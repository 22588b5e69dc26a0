#include "MenuBarEngine/DragPlanner.hpp"

#include <algorithm>
#include <limits>

#include "MenuBarEngine/IconRepairTarget.hpp"
#include "MenuBarEngine/LongestIncreasingRun.hpp"

namespace zorvel {

namespace {

using platform::Point;
using platform::Rect;

// How far past a boundary an item may stand before it counts as misplaced, and how far inside a lane a drop
// point keeps from the lane's ends.
constexpr double boundarySlack = 14;
constexpr double laneMargin = 12;
constexpr double fallbackOffset = 34;
constexpr double lowest = std::numeric_limits<double>::lowest();

struct Bounds {
    double lo;
    double hi;
};

std::string itemKey(const MenuBarItemID& id) {
    return "item-" + id.bundleID + "-" + id.axIdentifier.value_or("") + "-" + std::to_string(id.ordinal);
}

std::string orderKey(const MenuBarItemID& id) {
    return "order-" + id.bundleID + "-" + std::to_string(id.ordinal);
}

std::string orderCapKey(Section lane) {
    return "order-cap-" + std::string(rawValue(lane));
}

std::int64_t countOf(const AttemptTable& attempts, const std::string& key) {
    auto found = attempts.find(key);
    return found == attempts.end() ? 0 : found->second;
}

// Counts one more plan under key, unless it already had two.
std::optional<std::int64_t> budget(AttemptTable& attempts, const std::string& key) {
    if (countOf(attempts, key) > 1) return std::nullopt;
    return ++attempts[key];
}

bool countable(const MenuBarItemID& id, const Rect& frame) {
    return frame.width() > 0 && !id.isSystemPinned();
}

class Planner {
public:
    Planner(const BarGeometry& geometry, const SectionLayout& layout, const std::set<MenuBarItemID>& stubborn,
            AttemptTable& attempts, std::vector<DragPlan>* behindNotch = nullptr,
            const std::set<MenuBarItemID>* only = nullptr)
        : g_(geometry),
          layout_(layout),
          stubborn_(stubborn),
          attempts_(attempts),
          behindNotch_(behindNotch),
          only_(only),
          n_(geometry.hiddenSep.minX()) {}

    std::size_t outOfPlace() {
        settleMode();
        std::size_t count = 0;
        for (const auto& [id, frame] : g_.frames) {
            auto wanted = layout_.section(id);
            if (countable(id, frame) && wanted && misplacement(*wanted, frame)) ++count;
        }
        for (Section lane : allSections) {
            const auto present = presentIn(lane);
            std::vector<double> xs;
            for (const auto& entry : present) xs.push_back(entry.second.midX());
            count += present.size() - longestIncreasingRun(xs).size();
        }
        return count;
    }

    std::optional<DragPlan> plan() {
        auto y = barY();
        if (!y) return std::nullopt;
        if (auto icon = iconPlan(*y)) return icon;
        if (auto separator = separatorPlan(*y)) return separator;
        if (auto lane = lanePlan()) return lane;
        return orderPlan();
    }

    std::optional<DragPlan> iconOnly() {
        auto y = barY();
        if (!y) return std::nullopt;
        return iconPlan(*y);
    }

private:
    std::optional<double> barY() const {
        for (const auto& [id, frame] : g_.frames)
            if (frame.width() > 0) return frame.midY();
        return std::nullopt;
    }

    // Outside a run's restriction: left where it stands.
    bool keptInPlace(const MenuBarItemID& id) const { return stubborn_.contains(id) || (only_ && !only_->contains(id)); }

    // A frame that reaches behind the notch is not drawn: a drag cannot start there. Noted, and left alone.
    bool passedOverBehindNotch(const Rect& frame, DragPlan plan) const {
        const bool hidden = g_.reachesBehindNotch(frame.minX(), frame.maxX());
        if (hidden && behindNotch_) behindNotch_->push_back(std::move(plan));
        return hidden;
    }

    std::optional<DragPlan> iconPlan(double y) {
        if (g_.iconHidden || g_.iconSafelyRightmost || countOf(attempts_, "icon-rightmost") > 1)
            return std::nullopt;
        std::vector<Rect> ours;
        std::vector<Rect> system;
        for (const auto& [id, frame] : g_.frames) (id.isSystemPinned() ? system : ours).push_back(frame);
        ours.push_back(g_.hiddenSep);
        ours.push_back(g_.alwaysSep.value_or(g_.hiddenSep));
        auto target = iconRepairTarget(g_.iconFrame.midX(), ours, system);
        if (!target) return std::nullopt;
        DragPlan plan{"zorvel-icon", {g_.iconFrame.midX(), y}, {*target, y}, std::nullopt, 1};
        if (passedOverBehindNotch(g_.iconFrame, plan)) return std::nullopt;
        ++attempts_["icon-rightmost"];
        return plan;
    }

    // Three lanes on the bar only while the separators stand in order.
    void settleMode() {
        a_ = n_;
        s3_.reset();
        if (!g_.separatorsOrdered) return;
        s3_ = g_.alwaysSep;
        if (g_.alwaysSep) a_ = g_.alwaysSep->minX();
    }

    // Also settles the mode.
    std::optional<DragPlan> separatorPlan(double y) {
        settleMode();
        if (g_.separatorsOrdered || !g_.alwaysSep) return std::nullopt;
        if (passedOverBehindNotch(*g_.alwaysSep, {"alwaysHiddenSep",
                                                  {g_.alwaysSep->midX(), y},
                                                  {n_ - boundarySlack, y},
                                                  std::nullopt,
                                                  0}))
            return std::nullopt;
        auto count = budget(attempts_, "sep-order");
        if (!count) return std::nullopt;
        return DragPlan{
            "alwaysHiddenSep", {g_.alwaysSep->midX(), y}, {n_ - boundarySlack, y}, std::nullopt, *count};
    }

    Bounds bounds(Section lane) const {
        switch (lane) {
            case Section::shown:
                return {g_.hiddenSep.maxX() + laneMargin, g_.iconFrame.minX() - laneMargin};
            case Section::hidden:
                return {s3_ ? s3_->maxX() + laneMargin : lowest, n_ - laneMargin};
            case Section::alwaysHidden:
                return {lowest, s3_.value_or(g_.hiddenSep).minX() - laneMargin};
        }
        return {lowest, lowest};
    }

    Section laneOnBar(const Rect& frame) const {
        return laneAt(frame.midX(), n_, s3_ ? std::optional(s3_->minX()) : std::nullopt);
    }

    static double dropBetween(Bounds b, const Rect* left, const Rect* right) {
        double p;
        if (left && right) {
            p = (left->midX() + right->midX()) / 2;
        } else if (left) {
            p = (left->maxX() + std::min(left->maxX() + 120, b.hi)) / 2;
        } else {
            p = (right->minX() + std::max(b.lo, right->minX() - 120)) / 2;
        }
        return std::min(b.hi, std::max(b.lo, p));
    }

    // The zone an item must be dragged into, or absent when it stands where it belongs. The slack absorbs
    // frames read mid-reflow; an item standing wholly on the wrong side of a separator is misplaced however
    // narrow it is, or the item next to the separator could never cross it while every drift check flags it.
    std::optional<Section> misplacement(Section wanted, const Rect& frame) const {
        const double m = frame.midX();
        const bool threeZone = g_.separatorsOrdered;
        const bool leftOfHidden = m < n_ - boundarySlack || frame.maxX() <= n_;
        const bool rightOfHidden = m > n_ + boundarySlack || frame.minX() >= g_.hiddenSep.maxX();
        const bool leftOfAlways = m < a_ - boundarySlack || (s3_ && frame.maxX() <= s3_->minX());
        const bool rightOfAlways = m > a_ + boundarySlack || (s3_ && frame.minX() >= s3_->maxX());
        switch (wanted) {
            case Section::shown:
                if (leftOfHidden) return Section::shown;
                break;
            case Section::hidden:
                if (rightOfHidden || (threeZone && leftOfAlways)) return Section::hidden;
                break;
            case Section::alwaysHidden:
                if (threeZone && rightOfAlways) return Section::alwaysHidden;
                if (!threeZone && rightOfHidden) return Section::hidden;
                break;
        }
        return std::nullopt;
    }

    double fallbackDrop(Section zone) const {
        switch (zone) {
            case Section::alwaysHidden:
                return a_ - fallbackOffset;
            case Section::hidden:
                if (!g_.separatorsOrdered) return n_ - fallbackOffset;
                // Right of the whole always-hidden separator, which can be a chain of several items: midway
                // to its middle would drop into the chain.
                return ((s3_ ? s3_->maxX() : a_ + 8) + n_) / 2;
            case Section::shown: {
                const double rightOfHidden = g_.hiddenSep.maxX() + fallbackOffset;
                // Never past our icon, which stays right of every item.
                if (g_.iconHidden || g_.iconFrame.minX() < g_.hiddenSep.maxX()) return rightOfHidden;
                return std::min(rightOfHidden, (g_.hiddenSep.maxX() + g_.iconFrame.minX()) / 2);
            }
        }
        return 0;
    }

    const Rect* qualifyingFrame(const MenuBarItemID& candidate, const MenuBarItemID& moved,
                                Section zone) const {
        if (candidate == moved) return nullptr;
        auto found = g_.frames.find(candidate);
        if (found == g_.frames.end() || !countable(candidate, found->second)) return nullptr;
        return laneOnBar(found->second) == zone ? &found->second : nullptr;
    }

    double laneDrop(const MenuBarItemID& id, Section zone) const {
        const Bounds b = bounds(zone);
        if (b.lo > b.hi) return fallbackDrop(zone);
        const auto& ids = layout_.ids(zone);
        auto at = std::find(ids.begin(), ids.end(), id);
        if (at == ids.end()) return fallbackDrop(zone);
        const Rect* left = nullptr;
        for (auto it = at; it != ids.begin() && !left;) left = qualifyingFrame(*--it, id, zone);
        const Rect* right = nullptr;
        for (auto it = at + 1; it != ids.end() && !right; ++it) right = qualifyingFrame(*it, id, zone);
        if (!left && !right) return fallbackDrop(zone);
        return dropBetween(b, left, right);
    }

    std::optional<DragPlan> lanePlan() {
        std::vector<std::pair<MenuBarItemID, Rect>> sorted(g_.frames.begin(), g_.frames.end());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.second.midX() < b.second.midX(); });
        for (const auto& [id, frame] : sorted) {
            if (!countable(id, frame) || (only_ && !only_->contains(id))) continue;
            auto wanted = layout_.section(id);
            if (!wanted) continue;
            auto zone = misplacement(*wanted, frame);
            if (!zone) continue;
            DragPlan plan{id.bundleID + " \u2192 " + std::string(rawValue(*zone)),
                          {frame.midX(), frame.midY()},
                          {laneDrop(id, *zone), frame.midY()},
                          id,
                          0};
            if (passedOverBehindNotch(frame, plan)) continue;
            auto count = budget(attempts_, itemKey(id));
            if (!count) continue;
            plan.attempt = *count;
            return plan;
        }
        return std::nullopt;
    }

    bool canMove(const MenuBarItemID& id) const {
        return !keptInPlace(id) && countOf(attempts_, orderKey(id)) < 2;
    }

    std::optional<DragPlan> orderPlan() {
        for (Section lane : allSections) {
            if (auto plan = orderPlan(lane)) return plan;
        }
        return std::nullopt;
    }

    // The lane's laid-out items that stand in it on the bar, in layout order. One left in another lane (it
    // will not move, or its drags ran out) is no anchor for the lane's order: drops around it fall at the
    // lane's end, and its neighbours would trade places there for ever.
    std::vector<std::pair<MenuBarItemID, Rect>> presentIn(Section lane) const {
        std::vector<std::pair<MenuBarItemID, Rect>> present;
        for (const auto& id : layout_.ids(lane)) {
            auto found = g_.frames.find(id);
            if (found == g_.frames.end() || !countable(id, found->second)) continue;
            if (!misplacement(lane, found->second)) present.emplace_back(id, found->second);
        }
        return present;
    }

    std::optional<DragPlan> orderPlan(Section lane) {
        const auto present = presentIn(lane);
        if (present.size() < 2) return std::nullopt;
        std::vector<double> xs;
        std::set<std::size_t> pinned;
        for (std::size_t j = 0; j < present.size(); ++j) {
            xs.push_back(present[j].second.midX());
            if (keptInPlace(present[j].first)) pinned.insert(j);
        }
        // Items that will not move stay in the kept run, so the others are placed around them; a run that
        // left one out would move its neighbours back and forth past it.
        const auto keep = longestIncreasingRun(xs, pinned);
        const std::string capKey = orderCapKey(lane);
        const Bounds b = bounds(lane);
        if (countOf(attempts_, capKey) >= 3 || b.lo > b.hi) return std::nullopt;

        for (std::size_t j = 0; j < present.size(); ++j) {
            if (keep.contains(j)) continue;
            const auto& [id, frame] = present[j];
            if (keptInPlace(id)) continue;
            if (passedOverBehindNotch(frame, {"order:" + id.bundleID, {frame.midX(), frame.midY()},
                                              {frame.midX(), frame.midY()}, id, 0}))
                continue;
            auto count = budget(attempts_, orderKey(id));
            if (!count) continue;
            const Rect* left = nullptr;
            for (std::size_t k = j; k-- > 0 && !left;) {
                if (keep.contains(k)) left = &present[k].second;
            }
            const Rect* right = nullptr;
            for (std::size_t k = j + 1; k < present.size() && !right; ++k) {
                if (keep.contains(k)) right = &present[k].second;
            }
            if (!left && !right) continue;
            ++attempts_[capKey];
            return DragPlan{"order:" + id.bundleID,
                            {frame.midX(), frame.midY()},
                            {dropBetween(b, left, right), frame.midY()},
                            id,
                            *count};
        }

        for (std::size_t k = 0; k + 1 < present.size(); ++k) {
            const auto& [a, af] = present[k];
            const auto& [bId, bf] = present[k + 1];
            if (!(af.midX() > bf.midX())) continue;
            // The kept run already holds every item that will not move that can stand in order; one left out
            // clashes with another, and swapping past it would only undo the run.
            if (keptInPlace(a) || keptInPlace(bId)) continue;
            if (passedOverBehindNotch(af, {"order-swap:" + a.bundleID, {af.midX(), af.midY()},
                                           {af.midX(), af.midY()}, a, 0}) ||
                passedOverBehindNotch(bf, {"order-swap:" + bId.bundleID, {bf.midX(), bf.midY()},
                                           {bf.midX(), bf.midY()}, bId, 0}))
                continue;
            auto count = budget(attempts_, "order-swap-" + a.bundleID + "-" + bId.bundleID);
            if (!count) continue;
            ++attempts_[capKey];
            if (canMove(a)) {
                const double to = std::min(b.hi, std::max(b.lo, bf.midX() - std::max(af.width(), 40.0)));
                return DragPlan{
                    "order-swap:" + a.bundleID, {af.midX(), af.midY()}, {to, af.midY()}, a, *count};
            }
            if (canMove(bId)) {
                const double to = std::min(b.hi, std::max(b.lo, af.midX() + std::max(bf.width(), 40.0)));
                return DragPlan{
                    "order-swap:" + bId.bundleID, {bf.midX(), bf.midY()}, {to, bf.midY()}, bId, *count};
            }
        }
        return std::nullopt;
    }

    const BarGeometry& g_;
    const SectionLayout& layout_;
    const std::set<MenuBarItemID>& stubborn_;
    AttemptTable& attempts_;
    std::vector<DragPlan>* behindNotch_;
    const std::set<MenuBarItemID>* only_;
    const double n_;          // the divide between the shown lane and the hidden lanes
    double a_ = 0;            // the left boundary of the hidden lane
    std::optional<Rect> s3_;  // the always-hidden separator, in three-lane mode only
};

}  // namespace

std::optional<DragPlan> planNextDrag(const BarGeometry& geometry, const SectionLayout& layout,
                                     const std::set<MenuBarItemID>& stubbornOrder, AttemptTable& attempts,
                                     std::vector<DragPlan>* behindNotch, const std::set<MenuBarItemID>* only) {
    return Planner(geometry, layout, stubbornOrder, attempts, behindNotch, only).plan();
}

std::optional<DragPlan> planIconDrag(const BarGeometry& geometry, AttemptTable& attempts) {
    const SectionLayout noLayout;
    const std::set<MenuBarItemID> none;
    return Planner(geometry, noLayout, none, attempts).iconOnly();
}

std::size_t itemsOutOfPlace(const BarGeometry& geometry, const SectionLayout& layout) {
    AttemptTable unused;
    const std::set<MenuBarItemID> none;
    return Planner(geometry, layout, none, unused).outOfPlace();
}

bool onABar(double x, const std::vector<Rect>& screens, double inset) {
    return std::any_of(screens.begin(), screens.end(),
                       [&](const Rect& s) { return s.minX() + inset <= x && x <= s.maxX() - inset; });
}

std::set<MenuBarItemID> stubbornSet(const std::map<MenuBarItemID, std::int64_t>& stubbornOrder,
                                    const std::set<MenuBarItemID>& unmovable) {
    std::set<MenuBarItemID> result = unmovable;
    for (const auto& [id, runs] : stubbornOrder) {
        if (runs > 2) result.insert(id);
    }
    return result;
}

}  // namespace zorvel
