#include "Zorvel/KeyboardFocus.hpp"

#include <QFocusEvent>

namespace zorvel {

KeyboardFocus::KeyboardFocus(QQuickItem* item) : QObject(item), item_(item) {
    if (!item) return;
    item->installEventFilter(this);
    connect(item, &QQuickItem::activeFocusChanged, this, &KeyboardFocus::update);
}

KeyboardFocus* KeyboardFocus::qmlAttachedProperties(QObject* object) {
    return new KeyboardFocus(qobject_cast<QQuickItem*>(object));
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == item_ && event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        byKeyboard_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        update();
    }
    return false;
}

void KeyboardFocus::update() {
    const bool shown = item_ && item_->hasActiveFocus() && byKeyboard_;
    if (shown == shown_) return;
    shown_ = shown;
    emit shownChanged();
}

}  // namespace zorvel
