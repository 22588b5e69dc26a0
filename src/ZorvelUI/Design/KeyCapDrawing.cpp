#include "ZorvelUI/Design/KeyCapDrawing.hpp"

#include <algorithm>
#include <cmath>

#include "ZorvelUI/Design/Metrics.hpp"

namespace zorvel::KeyCapDrawing {

namespace {

double base(double pointSize) { return std::max(pointSize, 12.0); }

}  // namespace

const std::set<std::string>& symbolKeys() {
    static const std::set<std::string> keys = {"⌃", "⌥", "⇧", "⌘", "⇪", "⏎", "↩", "⌫",
                                               "⌦", "⎋", "⇥", "←", "→", "↑", "↓"};
    return keys;
}

double fontSize(const std::string& key, double pointSize, Weight weight) {
    if (!symbolKeys().contains(key)) return base(pointSize);
    if (weight == Weight::prose) return base(pointSize) + 1;
    return std::round(base(pointSize) * 15 / 13 * 2) / 2;
}

FontSpec font(const std::string& key, double pointSize, Weight weight) {
    return FontSpec{fontSize(key, pointSize, weight), FontSpec::Weight::medium};
}

double menuCapHeight(const std::vector<std::string>& keys, double pointSize, const TextMeasure& measure) {
    FontSpec text{base(pointSize), FontSpec::Weight::medium};
    double ink = 0;
    for (const auto& key : keys) ink = std::max(ink, measure.inkHeight(key, font(key, pointSize, Weight::menu)));
    return std::max(std::ceil(measure.lineHeight(text)) + 2, ink + 2.5);
}

double capHeight(const std::vector<std::string>& keys, double pointSize, Weight weight, const TextMeasure& measure) {
    if (weight == Weight::menu) return menuCapHeight(keys, pointSize, measure);
    // Inside prose a cap sits on the line without pushing it apart; in a field it has room to breathe.
    double line = std::ceil(measure.lineHeight(FontSpec{base(pointSize), FontSpec::Weight::medium}));
    return weight == Weight::prose ? line + 2 : line + 6;
}

double capWidth(double labelWidth, double height, Weight weight) {
    double padding = weight == Weight::field ? 6 : 4;
    return std::max(std::ceil(labelWidth) + 2 * padding, height);
}

double capGap(Weight weight) { return weight == Weight::menu ? 2 : 3; }

double cornerRadius(Weight weight) { return weight == Weight::menu ? 3.5 : design::metrics::keyCapRadius; }

Size size(const std::vector<std::string>& keys, double pointSize, Weight weight, const TextMeasure& measure) {
    Size result{0, capHeight(keys, pointSize, weight, measure)};
    for (const auto& key : keys)
        result.width += capWidth(measure.width(key, font(key, pointSize, weight)), result.height, weight);
    if (!keys.empty()) result.width += capGap(weight) * static_cast<double>(keys.size() - 1);
    result.width = std::ceil(result.width);
    return result;
}

}  // namespace zorvel::KeyCapDrawing
