#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {

// Applications that give their items a new identity from scan to scan: more identities seen over the engine's
// life than they have live items (and at least two). Their never-placed items are not adopted, or the layout
// would gain a new identity at every scan.
struct IdentityChurn {
    using Seen = std::map<std::string, std::set<MenuBarItemID>>;

    std::string bundleID;
    std::int64_t identities = 0;
    std::int64_t liveItems = 0;

    // Adds the identities of the live (not dormant) items.
    static void record(Seen& seen, const std::vector<MenuBarItem>& items);
    // The churning applications, most identities first; system processes and bare processes never churn.
    static std::vector<IdentityChurn> of(const std::vector<MenuBarItem>& lastItems, const Seen& seen);
    // {"bundleID", "identities", "liveItems"} records, as the diagnostics snapshot lists them.
    static rt::json::Value records(const std::vector<IdentityChurn>& churns);
    static std::set<std::string> bundles(const std::vector<IdentityChurn>& churns);
};

}  // namespace zorvel
