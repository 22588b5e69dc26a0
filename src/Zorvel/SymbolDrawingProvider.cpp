#include "Zorvel/SymbolDrawingProvider.hpp"

#include <QPainter>
#include <QSvgRenderer>

#include "ZorvelUI/Design/SymbolDrawings.hpp"

namespace zorvel {

namespace drawings = design::SymbolDrawings;

QString SymbolDrawingProvider::address(const QString& symbol, const QColor& color) {
    if (drawings::path(symbol.toStdString()).empty()) return {};
    return QString("image://%1/%2/%3").arg(name, symbol, color.name(QColor::HexArgb));
}

QImage SymbolDrawingProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const auto slash = id.lastIndexOf('/');
    const auto path = drawings::path(id.left(slash).toStdString());
    const QColor color(id.mid(slash + 1));
    const QString svg = QString("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %1 %1'><path d='%2' "
                                "fill='none' stroke='%3' stroke-opacity='%4' stroke-width='%5' "
                                "stroke-linecap='round' stroke-linejoin='round'/></svg>")
                            .arg(drawings::grid)
                            .arg(QString::fromUtf8(path.data(), qsizetype(path.size())), color.name())
                            .arg(color.alphaF())
                            .arg(drawings::lineWidth);
    const QSize drawn = requestedSize.isValid() ? requestedSize : QSize(int(drawings::grid), int(drawings::grid));
    QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(svg.toUtf8()).render(&painter);
    painter.end();
    if (size) *size = drawn;
    return image;
}

}  // namespace zorvel
