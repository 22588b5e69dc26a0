#include "MenuBarEngine/OrdinalRegistry.hpp"

#include <algorithm>
#include <limits>

#include "Runtime/FalseWarnings.hpp"

namespace zorvel {

std::optional<std::string> OrdinalRegistry::read(Signal signal, const Sighting& sighting) {
    switch (signal) {
        case Signal::identifier:
            if (sighting.identifier && !sighting.identifier->empty()) return sighting.identifier;
            return std::nullopt;
        case Signal::title:
            if (sighting.title && !sighting.title->empty()) return sighting.title;
            return std::nullopt;
        case Signal::width:
            // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
            RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
            if (sighting.width >= 1) return "w" + std::to_string(sighting.width);
            RT_GCC_FALSE_WARNING_ON
            return std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::int64_t> OrdinalRegistry::slotsOf(platform::ProcessId pid,
                                                   const std::vector<Sighting>& sightings) {
    const std::size_t n = sightings.size();
    App app = apps_.contains(pid) ? apps_.at(pid) : App{};
    Assigned assigned(n);
    auto vacant = app.occupants;
    for (Signal signal : {Signal::identifier, Signal::title, Signal::width})
        pair(signal, sightings, assigned, vacant);

    std::vector<std::size_t> unmatched;
    for (std::size_t i = 0; i < n; ++i)
        if (!assigned[i]) unmatched.push_back(i);
    if (!unmatched.empty()) {
        alignByOrder(assigned, unmatched, app);
        for (std::size_t i : unmatched) assigned[i] = app.nextSlot++;
        freshAssignments_ += static_cast<std::int64_t>(unmatched.size());
    }

    App next;
    next.occupants = std::move(app.occupants);
    std::int64_t largest = -1;
    std::vector<std::int64_t> result;
    result.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t slot = *assigned[i];
        next.occupants[slot] = sightings[i];
        next.lastLive.insert(slot);
        next.lastRank[slot] = i;
        largest = std::max(largest, slot);
        result.push_back(slot);
    }
    next.nextSlot = std::max(app.nextSlot, largest + 1);
    apps_[pid] = std::move(next);
    return result;
}

void OrdinalRegistry::retain(const std::set<platform::ProcessId>& pids) {
    std::erase_if(apps_, [&](const auto& entry) { return !pids.contains(entry.first); });
}

void OrdinalRegistry::pair(Signal signal, const std::vector<Sighting>& sightings, Assigned& assigned,
                           std::map<std::int64_t, Sighting>& vacant) {
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < sightings.size(); ++i) {
        if (assigned[i]) continue;
        if (auto value = read(signal, sightings[i])) groups[*value].push_back(i);
    }
    for (const auto& [value, positions] : groups) {
        // A value two items of this scan share pairs nothing.
        if (positions.size() != 1) continue;
        std::optional<std::int64_t> candidate;
        int candidates = 0;
        for (const auto& [slot, remembered] : vacant) {
            if (read(signal, remembered) == value) {
                candidate = slot;
                ++candidates;
            }
        }
        if (candidates != 1) continue;
        assigned[positions.front()] = *candidate;
        vacant.erase(*candidate);
    }
}

void OrdinalRegistry::alignByOrder(Assigned& assigned, std::vector<std::size_t>& unmatched, const App& app) {
    struct Anchor {
        std::size_t position;
        std::int64_t rank;
    };
    std::vector<Anchor> anchors;
    std::set<std::int64_t> held;
    for (std::size_t i = 0; i < assigned.size(); ++i) {
        if (!assigned[i]) continue;
        held.insert(*assigned[i]);
        if (auto rank = app.lastRank.find(*assigned[i]); rank != app.lastRank.end())
            anchors.push_back({i, static_cast<std::int64_t>(rank->second)});
    }
    struct Orphan {
        std::int64_t rank;
        std::int64_t slot;
    };
    std::vector<Orphan> orphans;
    for (std::int64_t slot : app.lastLive) {
        if (held.contains(slot)) continue;
        if (auto rank = app.lastRank.find(slot); rank != app.lastRank.end())
            orphans.push_back({static_cast<std::int64_t>(rank->second), slot});
    }
    if (orphans.empty()) return;
    std::ranges::sort(orphans, {}, &Orphan::rank);

    struct Gap {
        std::vector<std::size_t> positions;
        std::int64_t lower;
        std::int64_t upper;
    };
    std::vector<Gap> gaps;
    auto openPositions = [&](std::size_t from, std::size_t to) {
        std::vector<std::size_t> positions;
        for (std::size_t k = from; k < to; ++k)
            if (!assigned[k]) positions.push_back(k);
        return positions;
    };
    std::int64_t previousRank = std::numeric_limits<std::int64_t>::min();
    std::size_t next = 0;
    for (const Anchor& anchor : anchors) {
        if (auto positions = openPositions(next, anchor.position); !positions.empty())
            gaps.push_back({std::move(positions), previousRank, anchor.rank});
        next = anchor.position + 1;
        previousRank = anchor.rank;
    }
    if (auto positions = openPositions(next, assigned.size()); !positions.empty())
        gaps.push_back({std::move(positions), previousRank, std::numeric_limits<std::int64_t>::max()});

    for (const Gap& gap : gaps) {
        std::vector<std::size_t> fitting;
        for (std::size_t k = 0; k < orphans.size(); ++k)
            if (orphans[k].rank > gap.lower && orphans[k].rank < gap.upper) fitting.push_back(k);
        if (fitting.size() != gap.positions.size()) continue;
        for (std::size_t k = 0; k < fitting.size(); ++k)
            assigned[gap.positions[k]] = orphans[fitting[k]].slot;
        for (auto it = fitting.rbegin(); it != fitting.rend(); ++it)
            orphans.erase(orphans.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    std::erase_if(unmatched, [&](std::size_t i) { return assigned[i].has_value(); });
}

}  // namespace zorvel
