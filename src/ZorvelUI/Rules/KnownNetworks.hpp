#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/WiFiClient.hpp"

namespace zorvel::KnownNetworks {

// The names of the networks this Mac remembers, in the system's order, without empty names and with each
// name once (case matters).
std::vector<std::string> all(const platform::WiFiClient& wifi);

// The first remembered network that looks like a phone's or tablet's hotspot.
std::optional<std::string> likelyHotspot(const platform::WiFiClient& wifi);

}  // namespace zorvel::KnownNetworks
