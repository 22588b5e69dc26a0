#pragma once

#include <string_view>

namespace zorvel {

struct FontSpec {
    enum class Weight { regular, medium, semibold, bold };
    double pointSize = 13;
    Weight weight = Weight::regular;
    bool monospaced = false;
};

// Text measurement in the fonts the menus draw with.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double width(std::string_view text, const FontSpec& font) const = 0;
    // Ascender minus descender plus leading.
    virtual double lineHeight(const FontSpec& font) const = 0;
    // Highest top minus lowest bottom of the glyphs' bounding boxes.
    virtual double inkHeight(std::string_view text, const FontSpec& font) const = 0;
    // The point size of the menu font at its default size.
    virtual double menuFontSize() const = 0;
};

}  // namespace zorvel
