#include "SimDesktop/ItemMenuWindow.hpp"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "SimDesktop/DesignTokens.hpp"
#include "Zorvel/RoundedShape.hpp"

namespace simdesktop {

namespace {

constexpr int menuWidth = 220;
constexpr double radius = 10;
constexpr int rowHeight = 24;
constexpr int separatorHeight = 9;
constexpr int padding = 8;

const QColor lightInk(0x1A, 0x1A, 0x1A);
const QColor darkInk(0xF2, 0xF2, 0xF2);

}  // namespace

ItemMenuWindow::ItemMenuWindow(const DesignTokens& tokens, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      tokens_(tokens) {
    setObjectName("itemMenu");
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A clear window, as Zorvel's menus are: on an X server without a compositor a window over another of this
    // program's of the same kind draws black.
    setAttribute(Qt::WA_TranslucentBackground);
}

void ItemMenuWindow::open(const QStringList& rows, QPoint topLeft, const QRect& display, bool dark) {
    rows_ = rows;
    dark_ = dark;
    int height = 2 * padding;
    for (const auto& row : rows_) height += row.isEmpty() ? separatorHeight : rowHeight;
    const QSize size(menuWidth, height);
    if (this->size() != size) {
        setFixedSize(size);
        // Cut to the menu's rounded shape, so that no host draws its corners.
        setMask(zorvel::roundedShape(size, radius));
    }
    topLeft.setX(std::max(display.left(), std::min(topLeft.x(), display.right() + 1 - menuWidth)));
    move(topLeft);
    update();
    show();
    // Above whatever window came since it opened.
    raise();
}

void ItemMenuWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath frame;
    frame.addRoundedRect(card, radius, radius);
    painter.fillPath(frame, dark_ ? QColor(0x2C, 0x2A, 0x2A) : QColor(0xF6, 0xF4, 0xF1));
    const QColor ink = dark_ ? darkInk : lightInk;
    QColor edge = ink;
    edge.setAlpha(40);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
    edge.setAlpha(30);
    double y = padding;
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_[i].isEmpty()) {
            painter.setPen(QPen(edge, 1));
            painter.drawLine(QPointF(10, y + 4), QPointF(width() - 10, y + 4));
            y += separatorHeight;
            continue;
        }
        painter.setFont(tokens_.sans(13, i == 0 ? QFont::DemiBold : QFont::Normal));
        painter.setPen(ink);
        painter.drawText(QRectF(14, y, width() - 28, rowHeight), Qt::AlignVCenter | Qt::AlignLeft, rows_[i]);
        y += rowHeight;
    }
}

void ItemMenuWindow::mousePressEvent(QMouseEvent*) {
    if (pressed_) pressed_();
}

}  // namespace simdesktop
