#pragma once

#include <string>

namespace zorvel::StyleReadouts {

// The tint strength as a whole percentage, truncated: 0.289 reads "28%", and 0.29 (28.999... once scaled)
// still reads "29%".
std::string strength(double opacity);

// "Off" at 0, else the whole points: "7pt".
std::string cornerRadius(double points);

}  // namespace zorvel::StyleReadouts
