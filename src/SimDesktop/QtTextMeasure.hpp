#pragma once

#include <QFont>
#include <QString>

#include "Zorvel/TextMeasure.hpp"

namespace simdesktop {

// Measures text in the fonts the status menu window draws with (the design system's sans and mono).
class QtTextMeasure final : public zorvel::TextMeasure {
public:
    QtTextMeasure(QString sansFamily, QString monoFamily);

    QFont fontOf(const zorvel::FontSpec& spec) const;

    double width(std::string_view text, const zorvel::FontSpec& font) const override;
    double capHeight(const zorvel::FontSpec& font) const override;
    double lineHeight(const zorvel::FontSpec& font) const override;
    double inkHeight(std::string_view text, const zorvel::FontSpec& font) const override;
    double menuFontSize() const override { return 13; }

private:
    QString sans_;
    QString mono_;
};

}  // namespace simdesktop
