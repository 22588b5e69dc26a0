#include "SimDesktop/PanelStyle.hpp"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QStyleFactory>

#include "ZorvelUI/Design/Metrics.hpp"

namespace simdesktop {

PanelStyle::PanelStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void PanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    switch (element) {
        case PE_IndicatorCheckBox:
        case PE_IndicatorItemViewItemCheck: drawCheck(*option, *painter); return;
        case PE_IndicatorArrowDown: drawChevron(*option, *painter, true); return;
        case PE_IndicatorArrowUp: drawChevron(*option, *painter, false); return;
        default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void PanelStyle::drawCheck(const QStyleOption& option, QPainter& painter) const {
    const bool on = option.state & State_On;
    const bool enabled = option.state & State_Enabled;
    QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const double side = std::min(box.width(), box.height());
    box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabled ? 1 : 0.45);
    const double radius = zorvel::design::metrics::grid;
    if (on) {
        painter.setPen(QPen(tokens_.color("honey"), 1));
        painter.setBrush(tokens_.color("honey"));
    } else {
        painter.setPen(QPen(tokens_.color("buttonLine"), 1));
        painter.setBrush(tokens_.color("card"));
    }
    painter.drawRoundedRect(box, radius, radius);
    if (on) {
        QPainterPath tick;
        tick.moveTo(box.left() + side * 0.24, box.top() + side * 0.52);
        tick.lineTo(box.left() + side * 0.43, box.top() + side * 0.70);
        tick.lineTo(box.left() + side * 0.77, box.top() + side * 0.32);
        painter.setPen(QPen(tokens_.color("onHoney"), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    painter.restore();
}

void PanelStyle::drawChevron(const QStyleOption& option, QPainter& painter, bool down) const {
    const QRectF area = option.rect;
    const double half = std::min(area.width(), area.height()) * 0.22;
    const QPointF centre = area.center();
    const double lift = down ? -half / 2 : half / 2;
    QPainterPath chevron;
    chevron.moveTo(centre.x() - half, centre.y() + lift);
    chevron.lineTo(centre.x(), centre.y() + lift + (down ? half : -half));
    chevron.lineTo(centre.x() + half, centre.y() + lift);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(tokens_.color(option.state & State_Enabled ? "ink2" : "line2"), 1.5, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(chevron);
    painter.restore();
}

}  // namespace simdesktop
