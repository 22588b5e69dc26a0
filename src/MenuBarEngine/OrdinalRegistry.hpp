#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/RunningApplication.hpp"

namespace zorvel {

// Gives every item of an application a slot number that survives from scan to scan, by pairing the new scan's
// items with what each remembered slot looked like: first by identifier, then by title, then by rounded
// width, then by position between items already paired. Not thread-safe: its owner guards it.
class OrdinalRegistry {
public:
    // What one item looked like in one scan.
    struct Sighting {
        std::optional<std::string> identifier;
        std::optional<std::string> title;
        std::int64_t width = 0;
        friend bool operator==(const Sighting&, const Sighting&) = default;
    };

    // One slot number per sighting (one application's items, left to right), all distinct.
    std::vector<std::int64_t> slotsOf(platform::ProcessId pid, const std::vector<Sighting>& sightings);
    // Forgets every application whose process id is not listed.
    void retain(const std::set<platform::ProcessId>& pids);

    std::size_t appCount() const { return apps_.size(); }
    // Slots handed out as new over the registry's life.
    std::int64_t freshAssignments() const { return freshAssignments_; }

private:
    struct App {
        std::map<std::int64_t, Sighting> occupants;  // every slot ever given out, with its latest sighting
        std::set<std::int64_t> lastLive;
        std::map<std::int64_t, std::size_t> lastRank;
        std::int64_t nextSlot = 0;
    };
    enum class Signal { identifier, title, width };
    using Assigned = std::vector<std::optional<std::int64_t>>;

    static std::optional<std::string> read(Signal signal, const Sighting& sighting);
    static void pair(Signal signal, const std::vector<Sighting>& sightings, Assigned& assigned,
                     std::map<std::int64_t, Sighting>& vacant);
    static void alignByOrder(Assigned& assigned, std::vector<std::size_t>& unmatched, const App& app);

    std::map<platform::ProcessId, App> apps_;
    std::int64_t freshAssignments_ = 0;
};

}  // namespace zorvel
