#include "Zorvel/ZorvelTaskWindow.hpp"

#include <QKeyEvent>

namespace zorvel {

ZorvelTaskWindow::ZorvelTaskWindow(QQmlEngine* engine, Style style) : QQuickView(engine, nullptr), style_(style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.minimizable) flags |= Qt::WindowMinimizeButtonHint;
    if (style.closable) flags |= Qt::WindowCloseButtonHint;
    setFlags(flags);
}

void ZorvelTaskWindow::keyPressEvent(QKeyEvent* event) {
    QQuickView::keyPressEvent(event);
    if (event->isAccepted() || event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) return;
    if (style_.closable) {
        close();
        event->accept();
    }
}

}  // namespace zorvel
