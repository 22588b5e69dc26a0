#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace zorvel {

// Whether an item has the keyboard's focus because the keyboard brought it there (Tab, Shift-Tab, a
// shortcut): on the Mac only that focus wears a ring, and a click that gives a control the keyboard leaves it
// bare. Attached to any item of the design module as `KeyboardFocus` (`control.KeyboardFocus.shown`); it
// learns the reason from the focus events the item itself receives.
class KeyboardFocus final : public QObject {
    Q_OBJECT
    QML_ATTACHED(KeyboardFocus)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit KeyboardFocus(QQuickItem* item);
    static KeyboardFocus* qmlAttachedProperties(QObject* object);

    bool shown() const { return shown_; }

signals:
    void shownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    QPointer<QQuickItem> item_;
    bool byKeyboard_ = false;
    bool shown_ = false;
};

}  // namespace zorvel
