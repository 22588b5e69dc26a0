#pragma once

#include <cstdint>

#include "MenuBarEngine/Section.hpp"

namespace zorvel {

// The lane a never-assigned item was seen in, and for how many adoption passes in a row.
struct LaneSighting {
    Section lane = Section::shown;
    std::int64_t scans = 1;
    friend bool operator==(const LaneSighting&, const LaneSighting&) = default;
};

}  // namespace zorvel
