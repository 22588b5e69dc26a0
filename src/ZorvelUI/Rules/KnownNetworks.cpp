#include "ZorvelUI/Rules/KnownNetworks.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel::KnownNetworks {

std::vector<std::string> all(const platform::WiFiClient& wifi) {
    auto interface = wifi.defaultInterface();
    if (!interface) return {};
    auto profiles = interface->networkProfileNames();
    if (!profiles) return {};
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (const auto& name : *profiles) {
        if (!name || name->empty() || !taken.insert(*name).second) continue;
        names.push_back(*name);
    }
    return names;
}

std::optional<std::string> likelyHotspot(const platform::WiFiClient& wifi) {
    constexpr std::array<std::string_view, 3> hints = {"iphone", "ipad", "hotspot"};
    for (const auto& name : all(wifi)) {
        const std::string lower = unicode::lowercased(name);
        if (std::ranges::any_of(hints,
                                [&](std::string_view hint) { return lower.find(hint) != std::string::npos; }))
            return name;
    }
    return std::nullopt;
}

}  // namespace zorvel::KnownNetworks
