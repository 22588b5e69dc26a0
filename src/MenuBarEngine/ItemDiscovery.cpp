#include "MenuBarEngine/ItemDiscovery.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "MenuBarEngine/AXHelpers.hpp"

namespace zorvel {

namespace {

std::int64_t roundedWidth(double width) {
    if (!std::isfinite(width) || std::abs(width) > 9e18) return 0;
    return std::llround(width);
}

}  // namespace

ItemDiscovery::ItemDiscovery(std::shared_ptr<platform::Accessibility> accessibility,
                             std::shared_ptr<const platform::Workspace> workspace,
                             std::shared_ptr<const platform::ProcessInfo> processInfo)
    : accessibility_(std::move(accessibility)),
      workspace_(std::move(workspace)),
      processInfo_(std::move(processInfo)) {}

std::vector<DiscoveredItem> ItemDiscovery::scan(std::optional<std::set<platform::ProcessId>> pids) {
    if (!accessibility_->isProcessTrusted()) return {};
    const platform::ProcessId own = processInfo_->processIdentifier();
    std::set<platform::ProcessId> seen;
    std::vector<DiscoveredItem> result;

    for (const auto& app : workspace_->runningApplications()) {
        const platform::ProcessId pid = app.processIdentifier;
        if (pid == own || (pids && !pids->contains(pid))) continue;
        struct Pair {
            platform::AXElementRef element;
            platform::Rect frame;
        };
        std::vector<Pair> pairs;
        for (auto& element : AX::extrasItems(*accessibility_, pid)) {
            if (!element) continue;
            const platform::Rect frame = AX::frame(*element);
            if (frame.width() <= 0) continue;
            pairs.push_back({std::move(element), frame});
        }
        if (pairs.empty()) continue;
        seen.insert(pid);

        const std::string bundle = app.bundleIdentifier.value_or("pid:" + std::to_string(pid));
        const std::string name = app.localizedName.value_or(bundle);
        std::ranges::stable_sort(pairs, {}, [](const Pair& pair) { return pair.frame.minX(); });

        std::vector<std::optional<std::string>> ids;
        for (const auto& pair : pairs)
            ids.push_back(AX::string(*pair.element, platform::axAttribute::identifier));
        const auto idents = disambiguated(ids);
        std::vector<std::optional<std::string>> titles;
        std::vector<OrdinalRegistry::Sighting> sightings;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            titles.push_back(AX::title(*pairs[i].element));
            sightings.push_back({idents[i], titles[i], roundedWidth(pairs[i].frame.width())});
        }
        std::vector<std::int64_t> ordinals;
        {
            std::lock_guard guard(lock_);
            ordinals = registry_.slotsOf(pid, sightings);
        }
        for (std::size_t i = 0; i < pairs.size(); ++i)
            result.push_back({bundle, name, pid, idents[i], titles[i], pairs[i].frame, ordinals[i]});
    }
    if (!pids) {
        std::lock_guard guard(lock_);
        registry_.retain(seen);
    }
    std::ranges::stable_sort(result, {}, [](const DiscoveredItem& item) { return item.frame.minX(); });
    return result;
}

std::vector<std::optional<std::string>> ItemDiscovery::disambiguated(
    const std::vector<std::optional<std::string>>& identifiers) {
    std::map<std::string, int> counts;
    for (const auto& identifier : identifiers)
        if (identifier && !identifier->empty()) ++counts[*identifier];
    std::vector<std::optional<std::string>> result;
    for (const auto& identifier : identifiers) {
        const bool unique = identifier && !identifier->empty() && counts[*identifier] == 1;
        result.push_back(unique ? identifier : std::nullopt);
    }
    return result;
}

std::size_t ItemDiscovery::registeredApps() const {
    std::lock_guard guard(lock_);
    return registry_.appCount();
}

std::int64_t ItemDiscovery::freshAssignments() const {
    std::lock_guard guard(lock_);
    return registry_.freshAssignments();
}

}  // namespace zorvel
