#include "SimDesktop/WindowShadow.hpp"

#include <QPainterPath>

namespace simdesktop::windowShadow {

namespace {

// How far a window's shadow reaches past its edges, and how much further down it falls.
constexpr int shadowReach = 28;
constexpr int shadowDrop = 12;

}  // namespace

QRect reach(const QRect& window) {
    return window.adjusted(-shadowReach, -shadowReach + shadowDrop, shadowReach, shadowReach + shadowDrop);
}

void paint(QPainter& painter, const QRectF& window, double radius, bool key) {
    painter.save();
    painter.setPen(Qt::NoPen);
    const int steps = shadowReach / 2;
    const double strength = key ? 0.30 : 0.16;
    for (int i = steps; i >= 1; --i) {
        const double grow = i * 2.0;
        const double fade = 1.0 - double(i) / (steps + 1);
        QPainterPath ring;
        ring.addRoundedRect(window.adjusted(-grow, -grow + shadowDrop, grow, grow + shadowDrop), radius + grow,
                            radius + grow);
        painter.fillPath(ring, QColor(0, 0, 0, int(255 * strength * fade * fade / steps * 2.2)));
    }
    // The hairline the Mac draws round a window.
    QPainterPath edge;
    edge.addRoundedRect(window.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    painter.fillPath(edge, QColor(0, 0, 0, key ? 70 : 45));
    painter.restore();
}

}  // namespace simdesktop::windowShadow
