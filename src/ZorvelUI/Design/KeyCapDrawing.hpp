#pragma once

#include <set>
#include <string>
#include <vector>

#include "ZorvelUI/Design/TextMeasure.hpp"

namespace zorvel {

// How key caps are drawn: the status menu's rows, the QML KeyCaps view and the caps inside wrapping text all
// size them by these rules.
namespace KeyCapDrawing {

// The three sizes of caps: in menus, inside prose, and in a field such as a shortcut recorder.
enum class Weight { menu, prose, field };

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// The keys drawn in the larger symbol font.
const std::set<std::string>& symbolKeys();
// The font size of one key's glyph.
double fontSize(const std::string& key, double pointSize, Weight weight);
FontSpec font(const std::string& key, double pointSize, Weight weight);

// The height of a row of caps.
double capHeight(const std::vector<std::string>& keys, double pointSize, Weight weight, const TextMeasure& measure);
// The height of a row of caps at the menu weight.
double menuCapHeight(const std::vector<std::string>& keys, double pointSize, const TextMeasure& measure);
// One cap around a label of that width: padded on both sides, and never narrower than it is high.
double capWidth(double labelWidth, double height, Weight weight);
// The gap between two caps of a row.
double capGap(Weight weight);
double cornerRadius(Weight weight);
// A whole row of caps for `keys`, left to right.
Size size(const std::vector<std::string>& keys, double pointSize, Weight weight, const TextMeasure& measure);

}  // namespace KeyCapDrawing

}  // namespace zorvel
