#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Geometry.hpp"

namespace zorvel::SecondaryBarState {

inline constexpr const char* fileName = "secondary-bar.json";

// What "secondary-bar.json" says: whether the bar shows, whether it lists the always-hidden lane too, its
// last frame ([] before it had one) and the names of the items it lists.
struct State {
    bool visible = false;
    bool includesAlwaysHidden = false;
    std::optional<platform::Rect> frame;
    std::vector<std::string> items;
};

std::string encode(const State& state);

// Writes the file atomically into `folder`, which is not made here; a failure is ignored: nothing reads it.
void write(const std::filesystem::path& folder, const State& state);

}  // namespace zorvel::SecondaryBarState
