#pragma once

#include <optional>
#include <string>

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "Sim/BarItem.hpp"
#include "Sim/Mac.hpp"

namespace simdesktop {

class DesignTokens;

// What the system's own items show (the Mac's battery, Wi-Fi and Focus as the side panel sets them), and
// its appearance.
struct SystemStatus {
    int batteryPercent = 100;
    bool charging = false;
    bool onBattery = false;
    bool wifiConnected = true;
    bool focusOn = false;
    // The Mac's dark appearance: a dark bar with light ink.
    bool darkAppearance = false;
    // The Mac's clock as its bar shows it ("Mon 5 Jan  09:41"), and the day alone ("Mon 5").
    QString clock;
    QString day;

    static SystemStatus of(const sim::Mac& mac);
};

// The menu bar's monochrome template glyphs, drawn in the bar's ink as a Mac draws them: the Apple mark,
// every known application's item as a glyph of the icon set, and the system's battery, Wi-Fi, Control
// Center and clock items showing the Mac's state (a calendar's item shows its day too).
class BarGlyphs {
public:
    BarGlyphs(const DesignTokens& tokens, QColor ink) : tokens_(tokens), ink_(ink) {}

    void appleMark(QPainter& painter, QPointF centre) const;
    // Draws the item's glyph centred in `cell`; false when the item has no glyph of its own here.
    bool item(QPainter& painter, QRectF cell, const std::string& bundle, const sim::BarItem& item,
              const SystemStatus& status) const;
    // An application's item without a glyph of its own: its initial in a rounded outline.
    void initial(QPainter& painter, QRectF cell, const QString& name) const;

private:
    void symbol(QPainter& painter, QRectF cell, char16_t glyph) const;
    void battery(QPainter& painter, QRectF cell, const SystemStatus& status) const;
    void wifi(QPainter& painter, QRectF cell, bool connected) const;
    void text(QPainter& painter, QRectF cell, const QString& shown) const;

    const DesignTokens& tokens_;
    QColor ink_;
};

}  // namespace simdesktop
