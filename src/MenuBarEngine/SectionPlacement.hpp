#pragma once

#include <cstdint>
#include <optional>

#include "MenuBarEngine/Section.hpp"

namespace zorvel {

// Where a moved item goes: a lane and the position within it (absent: the end of the lane).
struct SectionPlacement {
    Section section = Section::shown;
    std::optional<std::int64_t> index;

    friend bool operator==(const SectionPlacement&, const SectionPlacement&) = default;
};

}  // namespace zorvel
