#pragma once

#include <cstdint>

#include "MenuBarEngine/Section.hpp"

namespace zorvel::classic {

// Where a never-placed item was seen, and on how many adoption passes in a row.
struct LaneSighting {
    Section lane = Section::shown;
    std::int64_t scans = 1;
    friend bool operator==(const LaneSighting&, const LaneSighting&) = default;
};

}  // namespace zorvel::classic
