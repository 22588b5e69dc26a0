#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZorvelCore/Rules/TriggerRule.hpp"

namespace zorvel::TriggerExamples {

// A ready-made rule the person can start a new one from.
struct Example {
    std::string title;
    std::string why;
    TriggerRule rule;
};

// The six examples, made anew at every call: each rule gets a fresh id (and the first a fresh profile id
// that names no profile). The hotspot example watches `likelyHotspot`, or no network when there is none.
std::vector<Example> all(const std::optional<std::string>& likelyHotspot);

}  // namespace zorvel::TriggerExamples
