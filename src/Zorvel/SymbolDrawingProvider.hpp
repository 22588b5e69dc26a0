#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QString>

namespace zorvel {

// The design's line drawings of symbols as images ("image://zorvel-symbol/gearshape/#ff201a17"), drawn at
// the size asked for in the colour the address names.
class SymbolDrawingProvider final : public QQuickImageProvider {
public:
    static constexpr const char* name = "zorvel-symbol";

    SymbolDrawingProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    // The address of a symbol's drawing; empty where the icon set's glyph is drawn.
    static QString address(const QString& symbol, const QColor& color);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace zorvel
