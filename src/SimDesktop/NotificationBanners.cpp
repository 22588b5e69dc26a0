#include "SimDesktop/NotificationBanners.hpp"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainterPath>

#include "Runtime/SpawnFor.hpp"
#include "SimDesktop/DesignTokens.hpp"

namespace simdesktop {

namespace {

constexpr std::size_t mostShown = 3;
constexpr double margin = 10;     // from the display's right edge and under the bar
constexpr double padding = 14;
constexpr double iconSide = 34;
constexpr double radius = 16;
constexpr double titleLine = 17;
constexpr double bodyLine = 17;
constexpr int bodyLines = 4;
constexpr double textLeft = padding + iconSide + 10;
constexpr double textWidth = NotificationBanners::width - textLeft - padding;

QFont titleFont(const DesignTokens& tokens) { return tokens.sans(13, QFont::DemiBold); }
QFont bodyFont(const DesignTokens& tokens) { return tokens.sans(13); }

double bodyHeight(const QString& body, const QFont& font) {
    if (body.isEmpty()) return 0;
    const QRectF wrapped = QFontMetricsF(font).boundingRect(QRectF(0, 0, textWidth, 1e4),
                                                           Qt::TextWordWrap, body);
    return std::min(wrapped.height(), bodyLines * bodyLine);
}

// The app's icon as the Mac shows it in a banner: Zorvel's honey tile with its bar mark.
void drawIcon(QPainter& painter, const QRectF& tile, const DesignTokens& tokens) {
    QPainterPath shape;
    shape.addRoundedRect(tile, tile.width() * 0.22, tile.width() * 0.22);
    painter.fillPath(shape, tokens.color("honey"));
    painter.setFont(tokens.symbols(tile.width() * 0.6));
    painter.setPen(tokens.color("onHoney"));
    painter.drawText(tile, Qt::AlignCenter, tokens.glyph("line.3.horizontal.decrease"));
}

}  // namespace

std::shared_ptr<NotificationBanners> NotificationBanners::make(rt::MainLoop& loop, sim::NotificationCenter& centre,
                                                               std::function<void()> changed) {
    std::shared_ptr<NotificationBanners> banners(new NotificationBanners(loop, std::move(changed)));
    banners->subscription_ = centre.onBanner(
        rt::callbackFor(std::weak_ptr(banners), [](NotificationBanners& self, const platform::NotificationRequest& r) {
            self.show(r);
        }));
    return banners;
}

void NotificationBanners::show(const platform::NotificationRequest& request) {
    showing_.insert(showing_.begin(), {QString::fromStdString(request.content.title),
                                       QString::fromStdString(request.content.body), loop_.now() + shownFor});
    if (showing_.size() > mostShown) showing_.resize(mostShown);
    rt::scheduleFor(loop_, shownFor, weak_from_this(), [](NotificationBanners& self) { self.expire(); });
    if (changed_) changed_();
}

void NotificationBanners::expire() {
    const auto now = loop_.now();
    const auto before = showing_.size();
    std::erase_if(showing_, [now](const Banner& banner) { return banner.until <= now; });
    if (showing_.size() != before && changed_) changed_();
}

std::vector<QRectF> NotificationBanners::frames(const QRectF& display, double barThickness, const QFont& body) const {
    std::vector<QRectF> frames;
    double top = display.top() + barThickness + margin;
    for (const auto& banner : showing_) {
        const double height = std::max(iconSide, titleLine + 2 + bodyHeight(banner.body, body)) + 2 * padding;
        frames.emplace_back(display.right() - margin - width, top, width, height);
        top += height + 8;
    }
    return frames;
}

void NotificationBanners::draw(QPainter& painter, const QRectF& display, double barThickness,
                               const DesignTokens& tokens, bool dark) const {
    const auto body = bodyFont(tokens);
    const auto places = frames(display, barThickness, body);
    const QColor ground = dark ? QColor(0x2B, 0x29, 0x29, 240) : QColor(0xF6, 0xF4, 0xF1, 245);
    const QColor ink = dark ? QColor(0xF2, 0xF2, 0xF2) : QColor(0x1A, 0x1A, 0x1A);
    QColor secondary = ink;
    secondary.setAlphaF(0.55);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& card = places[i];
        const auto& banner = showing_[i];
        // A soft shadow, darker close under the card.
        for (int ring = 6; ring >= 1; --ring) {
            QPainterPath shadow;
            shadow.addRoundedRect(card.adjusted(-ring, -ring + 3, ring, ring + 3), radius + ring, radius + ring);
            painter.fillPath(shadow, QColor(0, 0, 0, 7));
        }
        QPainterPath shape;
        shape.addRoundedRect(card, radius, radius);
        painter.fillPath(shape, ground);
        QColor edge = ink;
        edge.setAlphaF(dark ? 0.18 : 0.10);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
        drawIcon(painter, QRectF(card.left() + padding, card.top() + padding, iconSide, iconSide), tokens);
        const double left = card.left() + textLeft;
        painter.setPen(secondary);
        painter.setFont(tokens.sans(11));
        const QRectF titleRow(left, card.top() + padding, textWidth, titleLine);
        painter.drawText(titleRow, Qt::AlignRight | Qt::AlignVCenter, "now");
        painter.setPen(ink);
        painter.setFont(titleFont(tokens));
        painter.drawText(titleRow.adjusted(0, 0, -36, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(titleFont(tokens)).elidedText(banner.title, Qt::ElideRight, textWidth - 36));
        painter.setFont(body);
        painter.drawText(QRectF(left, titleRow.bottom() + 2, textWidth, bodyHeight(banner.body, body)),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, banner.body);
    }
    painter.restore();
}

}  // namespace simdesktop
