#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "Zorvel/StatusMenu.hpp"

namespace simdesktop {

class DesignTokens;

// The status menu of one opening as a real window: the header with the reveal shortcut's caps, then the
// rows the shell composed (icon slot, title, trailing caps or text), separators between groups. Choosing a
// row closes the menu and hands the item to `choose`; the highlight follows the pointer.
class StatusMenuWindow final : public QWidget {
    Q_OBJECT

public:
    using Choose = std::function<void(const std::shared_ptr<platform::MenuItem>&)>;
    using Highlight = std::function<void(const std::shared_ptr<platform::MenuItem>&)>;

    StatusMenuWindow(const DesignTokens& tokens, zorvel::StatusMenu menu, Choose choose, Highlight highlight);

    const zorvel::StatusMenu& menu() const { return menu_; }
    // The titles of the rows shown now, top to bottom ("" for a separator).
    std::vector<QString> rowTitles() const;
    // Chooses the row with this title, as a click would; false when there is none.
    bool choose(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Line {
        std::shared_ptr<platform::MenuItem> item;  // none for the header
        QRectF rect;
    };

    void layOut();
    QString titleOf(const platform::MenuItem& item) const;
    int lineAt(QPointF at) const;
    void highlightLine(int index);
    void activate(int index);
    void drawHeader(QPainter& painter, const QRectF& rect) const;
    void drawRow(QPainter& painter, const Line& line, bool lit) const;
    double drawCaps(QPainter& painter, const std::vector<std::string>& caps, double right, double midY,
                    bool lit) const;

    const DesignTokens& tokens_;
    zorvel::StatusMenu menu_;
    Choose choose_;
    Highlight highlight_;
    std::vector<Line> lines_;
    int lit_ = -1;
};

}  // namespace simdesktop
