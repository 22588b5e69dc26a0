#include "SimDesktop/DesignTokens.hpp"

#include <algorithm>
#include <cmath>

#include "ZorvelUI/Design/Palette.hpp"
#include "ZorvelUI/Design/SymbolTable.hpp"
#include "ZorvelUI/Design/Typography.hpp"

namespace simdesktop {

namespace {

namespace type = zorvel::design::typography;

// The design's points are the Mac's points: one logical pixel each.
QFont font(std::string_view family, double points) {
    QFont font(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
    return font;
}

}  // namespace

QColor DesignTokens::color(const std::string& token) const {
    auto hex = zorvel::design::colorHex(token, false);
    if (!hex) hex = zorvel::design::colorHex("ink", false);
    return QColor(QString::fromUtf8(hex->data(), static_cast<qsizetype>(hex->size())));
}

QFont DesignTokens::sans(double pointSize, QFont::Weight weight) const {
    auto result = font(type::sans, pointSize);
    result.setWeight(weight);
    return result;
}

QFont DesignTokens::mono(double pointSize) const { return font(type::mono, pointSize); }

QFont DesignTokens::symbols(double pointSize) const { return font(type::symbols, pointSize); }

QString DesignTokens::glyph(const std::string& symbol) const {
    return QString::fromStdString(zorvel::design::SymbolTable::glyph(symbol));
}

}  // namespace simdesktop
