#include "ZorvelUI/Appearance/StyleReadouts.hpp"

#include <cmath>

namespace zorvel::StyleReadouts {

namespace {

// Truncates, but not below a whole number that the value misses only by binary noise.
long wholeOf(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<long>(std::trunc(value + (value < 0 ? -1e-9 : 1e-9)));
}

}  // namespace

std::string strength(double opacity) { return std::to_string(wholeOf(opacity * 100)) + "%"; }

std::string cornerRadius(double points) {
    if (points == 0) return "Off";
    return std::to_string(wholeOf(points)) + "pt";
}

}  // namespace zorvel::StyleReadouts
