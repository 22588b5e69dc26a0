#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Sim/DragPolicy.hpp"

namespace sim {

// One status item that an application shows whenever it runs.
struct StatusItemSpec {
    double length = 22;  // points, or the square length
    std::optional<std::string> identifier;  // Accessibility identifier
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> help;
    std::optional<std::string> autosaveName;
    DragPolicy policy;
    std::uint32_t glyphColor = 0x333333FF;  // RGBA of the glyph it draws; 0 draws nothing
    // Capture faults: the item's window is left out of the shareable content; capturing it fails.
    bool captureWindowMissing = false;
    bool captureFails = false;

    friend bool operator==(const StatusItemSpec&, const StatusItemSpec&) = default;
};

}  // namespace sim
