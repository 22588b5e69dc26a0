#include "Zorvel/KeyCapDrawing.hpp"

#include <algorithm>
#include <cmath>

namespace zorvel::KeyCapDrawing {

const std::set<std::string>& symbolKeys() {
    static const std::set<std::string> keys = {"⌃", "⌥", "⇧", "⌘", "⇪", "⏎", "↩", "⌫",
                                               "⌦", "⎋", "⇥", "←", "→", "↑", "↓"};
    return keys;
}

double fontSize(const std::string& key, double pointSize, Weight weight) {
    double base = std::max(pointSize, 12.0);
    if (!symbolKeys().contains(key)) return base;
    if (weight == Weight::prose) return base + 1;
    return std::round(base * 15 / 13 * 2) / 2;
}

double menuCapHeight(const std::vector<std::string>& keys, double pointSize, const TextMeasure& measure) {
    FontSpec text{std::max(pointSize, 12.0), FontSpec::Weight::medium};
    double ink = 0;
    for (const auto& key : keys)
        ink = std::max(ink, measure.inkHeight(key, FontSpec{fontSize(key, pointSize, Weight::menu),
                                                            FontSpec::Weight::medium}));
    return std::max(std::ceil(measure.lineHeight(text)) + 2, ink + 2.5);
}

}  // namespace zorvel::KeyCapDrawing
