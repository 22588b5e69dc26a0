#pragma once

#include <QFont>

#include "ZorvelUI/Design/TextMeasure.hpp"

namespace zorvel {

// Measures in the design system's fonts (Inter, JetBrains Mono) as Qt lays them out.
class QtTextMeasure final : public TextMeasure {
public:
    double width(std::string_view text, const FontSpec& font) const override;
    double lineHeight(const FontSpec& font) const override;
    double inkHeight(std::string_view text, const FontSpec& font) const override;
    double menuFontSize() const override { return 13; }

    static QFont qtFont(const FontSpec& font);
};

}  // namespace zorvel
