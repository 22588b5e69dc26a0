#include "Zorvel/QtTextMeasure.hpp"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QString>

#include "ZorvelUI/Design/Typography.hpp"

namespace zorvel {

namespace {

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

QFont QtTextMeasure::qtFont(const FontSpec& font) {
    QFont qt(text(font.monospaced ? design::typography::mono : design::typography::sans));
    // A Mac point is one logical pixel; Qt's points are larger on most screens.
    qt.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSize))));
    switch (font.weight) {
        case FontSpec::Weight::regular: qt.setWeight(QFont::Normal); break;
        case FontSpec::Weight::medium: qt.setWeight(QFont::Medium); break;
        case FontSpec::Weight::semibold: qt.setWeight(QFont::DemiBold); break;
        case FontSpec::Weight::bold: qt.setWeight(QFont::Bold); break;
    }
    return qt;
}

double QtTextMeasure::width(std::string_view utf8, const FontSpec& font) const {
    return QFontMetricsF(qtFont(font)).horizontalAdvance(text(utf8));
}

double QtTextMeasure::lineHeight(const FontSpec& font) const {
    QFontMetricsF metrics(qtFont(font));
    return metrics.ascent() + metrics.descent() + metrics.leading();
}

double QtTextMeasure::inkHeight(std::string_view utf8, const FontSpec& font) const {
    return QFontMetricsF(qtFont(font)).tightBoundingRect(text(utf8)).height();
}

}  // namespace zorvel
