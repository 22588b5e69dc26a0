#pragma once

#include <QQuickView>

namespace zorvel {

// The window of one task (a prompt, a panel, the update window): its frame draws the title, so the title bar
// shows none; closable and minimizable only when asked. Escape that no control of the view takes closes a
// closable window and does nothing to another. Made through QmlViews::makeTaskWindow; hiding keeps it.
class ZorvelTaskWindow final : public QQuickView {
    Q_OBJECT

public:
    struct Style {
        bool minimizable = false;
        bool closable = false;
    };

    ZorvelTaskWindow(QQmlEngine* engine, Style style);

    bool isClosable() const { return style_.closable; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Style style_;
};

}  // namespace zorvel
