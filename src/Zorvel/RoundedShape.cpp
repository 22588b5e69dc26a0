#include "Zorvel/RoundedShape.hpp"

#include <QPainterPath>
#include <QPolygon>

namespace zorvel {

QRegion roundedShape(QSize size, double radius) {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    return QRegion(shape.toFillPolygon().toPolygon());
}

}  // namespace zorvel
