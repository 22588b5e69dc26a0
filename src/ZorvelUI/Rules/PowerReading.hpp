#pragma once

#include <cstdint>
#include <optional>

#include "Platform/PowerSources.hpp"

namespace zorvel {

// The power state as the rule context needs it.
struct PowerReading {
    std::optional<std::int64_t> percent;  // of the internal battery; absent when no level can be read
    bool charging = false;
    bool onBattery = false;
    bool pluggedIn = true;

    // Reads the power sources, tolerating missing and malformed descriptions.
    static PowerReading read(const platform::PowerSources& sources);

    friend bool operator==(const PowerReading&, const PowerReading&) = default;
};

}  // namespace zorvel
