#pragma once

#include <set>
#include <string>
#include <vector>

#include "Zorvel/TextMeasure.hpp"

namespace zorvel {

// How the status menu's key caps are sized; the design system's KeyCaps view draws by the same rules.
namespace KeyCapDrawing {

enum class Weight { menu, prose, field };

// The keys drawn in the larger symbol font.
const std::set<std::string>& symbolKeys();
double fontSize(const std::string& key, double pointSize, Weight weight);
// The height of a row of caps at the menu weight.
double menuCapHeight(const std::vector<std::string>& keys, double pointSize, const TextMeasure& measure);

}  // namespace KeyCapDrawing

}  // namespace zorvel
