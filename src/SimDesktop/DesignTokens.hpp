#pragma once

#include <map>
#include <string>

#include <QColor>
#include <QFont>
#include <QString>

namespace simdesktop {

// The design system's palette (light set), type and symbol table, read from the declarations of its QML
// module, so that the widgets drawn in C++ use the very tokens the QML views use. Sizes are in points, one
// logical pixel each, as on the Mac.
class DesignTokens {
public:
    // Reads the module's files in `moduleFolder` (the folder holding Zorvel.qml and Symbols.qml); the app
    // carries the module in its resources.
    explicit DesignTokens(const std::string& moduleFolder = ":/zorvel/qml/ZorvelDesign");

    // A palette token ("paper", "honeyInk", "onHoney"); ink for a name the palette lacks.
    QColor color(const std::string& token) const;
    QFont sans(double pointSize, QFont::Weight weight = QFont::Normal) const;
    QFont mono(double pointSize) const;
    QFont symbols(double pointSize) const;
    // The icon-set glyph of a system symbol name (the fallback glyph for unknown names).
    QString glyph(const std::string& symbol) const;

private:
    std::map<std::string, QColor> palette_;
    std::map<std::string, QString> strings_;
    std::map<std::string, QString> glyphs_;
    QString fallbackGlyph_;
};

}  // namespace simdesktop
