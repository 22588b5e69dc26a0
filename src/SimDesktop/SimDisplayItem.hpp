#pragma once

#include <QQuickPaintedItem>
#include <QTimer>

#include <memory>

#include "SimDesktop/DesktopServices.hpp"

namespace simdesktop {

// Draws the simulated Mac's displays as they are arranged, each with its menu bar at its real size (the
// frontmost application's menus on the left, the status area on the right, the notch), and passes the
// person's mouse and keys on to the simulated Mac.
class SimDisplayItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(qreal displaysWidth READ displaysWidth NOTIFY arrangementChanged)
    Q_PROPERTY(qreal displaysHeight READ displaysHeight NOTIFY arrangementChanged)

public:
    explicit SimDisplayItem(QQuickItem* parent = nullptr);

    void setServices(DesktopServices services);
    qreal displaysWidth() const;
    qreal displaysHeight() const;

    void paint(QPainter* painter) override;

    // A point of the Mac's global display space in this item's coordinates, and back.
    QPointF fromGlobal(platform::Point global) const;
    platform::Point toGlobal(QPointF local) const;

signals:
    void arrangementChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::Rect bounds() const;
    void paintMenus(QPainter& painter, const sim::DisplaySpec& display) const;
    void deliverMouse(platform::EventType type, QPointF at, Qt::KeyboardModifiers modifiers);

    DesktopServices services_;
    QTimer frames_;
    Qt::MouseButton pressed_ = Qt::NoButton;
};

}  // namespace simdesktop
