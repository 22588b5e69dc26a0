#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {

// Applications that give their items a new identity from scan to scan: more identities seen than they have live
// items (and at least two). Their never-placed items are not adopted, or the layout would gain a new identity at
// every scan.
struct IdentityChurn {
    // Per application, each identity seen and when it was last seen.
    using Seen = std::map<std::string, std::map<MenuBarItemID, rt::Date>>;

    std::string bundleID;
    std::int64_t identities = 0;
    std::int64_t liveItems = 0;

    // Adds the identities of the live (not dormant) items, seen at `now`.
    static void record(Seen& seen, const std::vector<MenuBarItem>& items, rt::Date now);
    // Drops the identities last seen more than `window` seconds before `now`: an application that once showed
    // more items than it does now stops churning.
    static void forget(Seen& seen, rt::Date now, double window);
    // The churning applications, most identities first; system processes and bare processes never churn.
    static std::vector<IdentityChurn> of(const std::vector<MenuBarItem>& lastItems, const Seen& seen);
    // {"bundleID", "identities", "liveItems"} records, as the diagnostics snapshot lists them.
    static rt::json::Value records(const std::vector<IdentityChurn>& churns);
    static std::set<std::string> bundles(const std::vector<IdentityChurn>& churns);
};

}  // namespace zorvel
