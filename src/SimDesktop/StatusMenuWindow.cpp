#include "SimDesktop/StatusMenuWindow.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "SimDesktop/DesignTokens.hpp"

namespace simdesktop {

namespace {

constexpr double inset = 6;
constexpr double headerHeight = 34;
constexpr double rowHeight = 26;
constexpr double separatorHeight = 11;
constexpr double iconLeft = 14;
constexpr double titleLeft = 40;

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

StatusMenuWindow::StatusMenuWindow(const DesignTokens& tokens, zorvel::StatusMenu menu, Choose choose,
                                   Highlight highlight)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      tokens_(tokens),
      menu_(std::move(menu)),
      choose_(std::move(choose)),
      highlight_(std::move(highlight)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setObjectName("statusMenu");
    layOut();
}

QString StatusMenuWindow::titleOf(const platform::MenuItem& item) const {
    if (menu_.rows)
        if (const auto* title = menu_.rows->attributedTitle(item)) return qt(title->row.title);
    return qt(item.title);
}

void StatusMenuWindow::layOut() {
    lines_.clear();
    double width = std::max(menu_.width, 280.0);
    double y = inset;
    const auto& items = menu_.menu->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (item->isHidden || item->isAlternate) continue;
        double height = item == menu_.header ? headerHeight : item->isSeparator ? separatorHeight : rowHeight;
        lines_.push_back({item, QRectF(inset, y, width - 2 * inset, height)});
        y += height;
    }
    setFixedSize(static_cast<int>(width), static_cast<int>(y + inset));
}

std::vector<QString> StatusMenuWindow::rowTitles() const {
    std::vector<QString> titles;
    for (const auto& line : lines_)
        if (line.item != menu_.header) titles.push_back(line.item->isSeparator ? QString() : titleOf(*line.item));
    return titles;
}

bool StatusMenuWindow::choose(const QString& title) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto& item = lines_[i].item;
        if (item == menu_.header || item->isSeparator || titleOf(*item) != title) continue;
        activate(static_cast<int>(i));
        return true;
    }
    return false;
}

int StatusMenuWindow::lineAt(QPointF at) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto& item = lines_[i].item;
        if (lines_[i].rect.contains(at) && item != menu_.header && !item->isSeparator && item->isEnabled)
            return static_cast<int>(i);
    }
    return -1;
}

void StatusMenuWindow::highlightLine(int index) {
    if (index == lit_) return;
    lit_ = index;
    if (highlight_) highlight_(index < 0 ? nullptr : lines_[static_cast<std::size_t>(index)].item);
    update();
}

void StatusMenuWindow::activate(int index) {
    auto item = lines_[static_cast<std::size_t>(index)].item;
    close();
    if (choose_) choose_(item);
}

void StatusMenuWindow::mouseMoveEvent(QMouseEvent* event) { highlightLine(lineAt(event->position())); }

void StatusMenuWindow::leaveEvent(QEvent*) { highlightLine(-1); }

void StatusMenuWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!rect().contains(event->position().toPoint())) {
        close();
        return;
    }
    if (int index = lineAt(event->position()); index >= 0) activate(index);
}

void StatusMenuWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(frame, tokens_.color("card"));
    painter.setPen(QPen(tokens_.color("cardLine"), 1));
    painter.drawPath(frame);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto& line = lines_[i];
        if (line.item == menu_.header) {
            drawHeader(painter, line.rect);
        } else if (line.item->isSeparator) {
            painter.setPen(QPen(tokens_.color("line"), 1));
            double y = line.rect.center().y();
            painter.drawLine(QPointF(line.rect.left() + 8, y), QPointF(line.rect.right() - 8, y));
        } else {
            drawRow(painter, line, static_cast<int>(i) == lit_);
        }
    }
}

void StatusMenuWindow::drawHeader(QPainter& painter, const QRectF& rect) const {
    painter.setFont(tokens_.sans(13, QFont::DemiBold));
    painter.setPen(tokens_.color("ink"));
    painter.drawText(rect.adjusted(iconLeft, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, "Zorvel");
    drawCaps(painter, menu_.headerCaps, rect.right() - menu_.capsTrailing + inset, rect.center().y(), false);
}

void StatusMenuWindow::drawRow(QPainter& painter, const Line& line, bool lit) const {
    const zorvel::MenuRows::Title* title = menu_.rows ? menu_.rows->attributedTitle(*line.item) : nullptr;
    const auto& rect = line.rect;
    if (lit) {
        QPainterPath path;
        path.addRoundedRect(rect, 8, 8);
        painter.fillPath(path, tokens_.color("honey"));
    }
    QColor ink = !line.item->isEnabled ? tokens_.color("ink2")
                 : lit                 ? tokens_.color("onHoney")
                 : title && title->row.tint ? tokens_.color(*title->row.tint)
                                            : tokens_.color("ink");
    if (title && title->row.symbol) {
        QColor symbolInk = ink;
        if (!lit && title->row.symbolColors && !title->row.symbolColors->empty())
            symbolInk = tokens_.color(title->row.symbolColors->front());
        else if (!lit && !title->row.tint)
            symbolInk = tokens_.color("ink2");
        painter.setFont(tokens_.symbols(13));
        painter.setPen(symbolInk);
        painter.drawText(QRectF(rect.left() + iconLeft - 6, rect.top(), 22, rect.height()), Qt::AlignCenter,
                         tokens_.glyph(*title->row.symbol));
    }
    bool bold = title && (title->boldTitle || title->row.bold || title->row.tint);
    painter.setFont(tokens_.sans(13, bold ? QFont::DemiBold : QFont::Normal));
    painter.setPen(ink);
    painter.drawText(rect.adjusted(titleLeft - inset, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     titleOf(*line.item));
    double right = rect.right() - 12;
    if (line.item->submenu) {
        painter.drawText(QRectF(right - 12, rect.top(), 12, rect.height()), Qt::AlignCenter, QStringLiteral("›"));
        return;
    }
    if (!title) return;
    if (const auto* keys = title->row.trailing.keyList()) {
        drawCaps(painter, *keys, right, rect.center().y(), lit);
    } else if (const auto* text = title->row.trailing.textValue()) {
        painter.setFont(tokens_.mono(11));
        painter.setPen(lit ? tokens_.color("onHoney") : tokens_.color("ink2"));
        painter.drawText(QRectF(rect.left(), rect.top(), right - rect.left(), rect.height()),
                         Qt::AlignVCenter | Qt::AlignRight, qt(*text));
    }
}

double StatusMenuWindow::drawCaps(QPainter& painter, const std::vector<std::string>& caps, double right,
                                  double midY, bool lit) const {
    auto font = tokens_.sans(11, QFont::Medium);
    painter.setFont(font);
    QFontMetricsF metrics(font);
    double x = right;
    for (auto cap = caps.rbegin(); cap != caps.rend(); ++cap) {
        double width = std::max(19.0, metrics.horizontalAdvance(qt(*cap)) + 10);
        QRectF box(x - width, midY - 9.5, width, 19);
        QPainterPath path;
        path.addRoundedRect(box, 4, 4);
        painter.fillPath(path, lit ? tokens_.color("card") : tokens_.color("paper2"));
        painter.setPen(QPen(tokens_.color("buttonLine"), 1));
        painter.drawPath(path);
        painter.setPen(tokens_.color("ink"));
        painter.drawText(box, Qt::AlignCenter, qt(*cap));
        x -= width + 3;
    }
    return x;
}

}  // namespace simdesktop
