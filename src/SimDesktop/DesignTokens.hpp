#pragma once

#include <string>

#include <QColor>
#include <QFont>
#include <QString>

namespace simdesktop {

// The design system's palette (light set), type and symbols as Qt values, for the widgets drawn in C++: the
// same C++ tables the QML views read. Sizes are in points, one logical pixel each, as on the Mac.
class DesignTokens {
public:
    // A palette token ("paper", "honeyInk", "onHoney"); ink for a name the palette lacks.
    QColor color(const std::string& token) const;
    QFont sans(double pointSize, QFont::Weight weight = QFont::Normal) const;
    QFont mono(double pointSize) const;
    QFont symbols(double pointSize) const;
    // The icon-set glyph of a system symbol name (the neutral glyph for unknown names).
    QString glyph(const std::string& symbol) const;
};

}  // namespace simdesktop
