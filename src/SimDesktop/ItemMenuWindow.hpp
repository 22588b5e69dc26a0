#pragma once

#include <functional>

#include <QStringList>
#include <QWidget>

namespace simdesktop {

class DesignTokens;

// The open menu of another application's item, as the Mac draws it: a window of its own above every
// window, Zorvel's included, hanging under the item. A press in it chooses a row, which closes the menu.
class ItemMenuWindow final : public QWidget {
    Q_OBJECT

public:
    ItemMenuWindow(const DesignTokens& tokens, QWidget* parent);

    // Shows these rows ("" for a separator) with the menu's top left at `topLeft` (this computer's screen),
    // moved left as far as it takes to end inside `display`.
    void open(const QStringList& rows, QPoint topLeft, const QRect& display, bool dark);
    void setOnPressed(std::function<void()> pressed) { pressed_ = std::move(pressed); }
    const QStringList& rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const DesignTokens& tokens_;
    QStringList rows_;
    bool dark_ = false;
    std::function<void()> pressed_;
};

}  // namespace simdesktop
