#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "MenuBarEngine/DiscoveredItem.hpp"
#include "MenuBarEngine/OrdinalRegistry.hpp"
#include "Platform/Accessibility.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Platform/Workspace.hpp"

namespace zorvel {

// Reads every other application's menu extras through Accessibility and gives each a stable ordinal. Scans
// run on a background thread; the registry is guarded by the lock, which is never held during Accessibility
// reads.
class ItemDiscovery {
public:
    ItemDiscovery(std::shared_ptr<platform::Accessibility> accessibility,
                  std::shared_ptr<const platform::Workspace> workspace,
                  std::shared_ptr<const platform::ProcessInfo> processInfo);

    // The items of all scanned applications, by the left edge of their frames. `pids` limits the scan; only a
    // full scan (absent) prunes the registry. Empty without Accessibility trust.
    std::vector<DiscoveredItem> scan(std::optional<std::set<platform::ProcessId>> pids = std::nullopt);

    // Keeps an identifier only where it is non-empty and occurs once in the list.
    static std::vector<std::optional<std::string>> disambiguated(
        const std::vector<std::optional<std::string>>& identifiers);

    // Registry figures for the diagnostics snapshot, each read under the lock.
    std::size_t registeredApps() const;
    std::int64_t freshAssignments() const;

private:
    std::shared_ptr<platform::Accessibility> accessibility_;
    std::shared_ptr<const platform::Workspace> workspace_;
    std::shared_ptr<const platform::ProcessInfo> processInfo_;
    mutable std::mutex lock_;
    OrdinalRegistry registry_;
};

}  // namespace zorvel
