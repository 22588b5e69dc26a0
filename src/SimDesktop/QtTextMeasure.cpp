#include "SimDesktop/QtTextMeasure.hpp"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

namespace simdesktop {

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QFont::Weight qtWeight(zorvel::FontSpec::Weight weight) {
    switch (weight) {
        case zorvel::FontSpec::Weight::regular: return QFont::Normal;
        case zorvel::FontSpec::Weight::medium: return QFont::Medium;
        case zorvel::FontSpec::Weight::semibold: return QFont::DemiBold;
        case zorvel::FontSpec::Weight::bold: return QFont::Bold;
    }
    return QFont::Normal;
}

}  // namespace

QtTextMeasure::QtTextMeasure(QString sansFamily, QString monoFamily)
    : sans_(std::move(sansFamily)), mono_(std::move(monoFamily)) {}

QFont QtTextMeasure::fontOf(const zorvel::FontSpec& spec) const {
    QFont font(spec.monospaced ? mono_ : sans_);
    // Points as on the Mac: one logical pixel each.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.pointSize))));
    font.setWeight(qtWeight(spec.weight));
    return font;
}

double QtTextMeasure::width(std::string_view text, const zorvel::FontSpec& font) const {
    return QFontMetricsF(fontOf(font)).horizontalAdvance(qt(text));
}

double QtTextMeasure::capHeight(const zorvel::FontSpec& font) const {
    return QFontMetricsF(fontOf(font)).capHeight();
}

double QtTextMeasure::lineHeight(const zorvel::FontSpec& font) const {
    return QFontMetricsF(fontOf(font)).lineSpacing();
}

double QtTextMeasure::inkHeight(std::string_view text, const zorvel::FontSpec& font) const {
    return QFontMetricsF(fontOf(font)).tightBoundingRect(qt(text)).height();
}

}  // namespace simdesktop
