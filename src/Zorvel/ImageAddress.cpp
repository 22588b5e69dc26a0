#include "Zorvel/ImageAddress.hpp"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace zorvel {

QString imageAddress(const platform::ImageRef& picture, std::optional<QColor> ink) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return {};
    QImage image(picture->rgba.data(), picture->width, picture->height, picture->width * 4, QImage::Format_RGBA8888);
    if (picture->isTemplate && ink) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter tint(&image);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), *ink);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

}  // namespace zorvel
