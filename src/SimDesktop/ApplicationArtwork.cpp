#include "SimDesktop/ApplicationArtwork.hpp"

#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "SimDesktop/BarGlyphs.hpp"
#include "SimDesktop/DesignTokens.hpp"

namespace simdesktop {

namespace {

constexpr int scale = 2;          // pixels per point, the displays'
constexpr double iconPoints = 64;
constexpr double glyphBox = 20;   // the points a bar glyph is drawn in
constexpr double barHeight = 22;  // the points an item's picture is high

platform::ImageRef platformImage(const QImage& drawn, bool isTemplate) {
    const QImage image = drawn.convertToFormat(QImage::Format_RGBA8888);
    auto picture = std::make_shared<platform::Image>();
    picture->width = image.width();
    picture->height = image.height();
    picture->scale = scale;
    picture->isTemplate = isTemplate;
    picture->rgba.resize(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(picture->rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) * 4,
                    image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
    return picture;
}

QColor colorOf(std::uint32_t rgba) {
    return QColor(int(rgba >> 24) & 0xFF, int(rgba >> 16) & 0xFF, int(rgba >> 8) & 0xFF, int(rgba) & 0xFF);
}

// What the item's bar glyph is drawn from; its description stands for the initial when it has no glyph.
sim::BarItem barItem(const sim::StatusItemSpec& blueprint) {
    sim::BarItem item;
    item.blueprint = blueprint;
    return item;
}

QString initialOf(const sim::ApplicationSpec& owner, const sim::StatusItemSpec& item) {
    const auto label = item.description ? *item.description : item.identifier ? *item.identifier : owner.displayName();
    return QString::fromStdString(label);
}

// Draws the item's glyph centred in `cell` in `ink`, as the bar draws it: its title as text, a glyph of the
// icon set, or its initial in an outline.
void drawGlyph(QPainter& painter, QRectF cell, const DesignTokens& tokens, QColor ink,
               const sim::ApplicationSpec& owner, const sim::StatusItemSpec& item) {
    if (item.title) {
        painter.setFont(tokens.sans(13, QFont::Medium));
        painter.setPen(ink);
        painter.drawText(cell, Qt::AlignCenter, QString::fromStdString(*item.title));
        return;
    }
    const BarGlyphs glyphs(tokens, ink);
    if (glyphs.item(painter, cell, owner.key(), barItem(item), SystemStatus{})) return;
    glyphs.initial(painter, cell, initialOf(owner, item));
}

platform::ImageRef drawIcon(const DesignTokens& tokens, const sim::ApplicationSpec& application) {
    QImage image(int(iconPoints * scale), int(iconPoints * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // The Mac's icon grid: a rounded square a tenth in from each side.
    const QRectF tile(6.5, 6.5, iconPoints - 13, iconPoints - 13);
    const QColor base = colorOf(application.iconColor);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, base.lighter(118));
    fill.setColorAt(1, base.darker(108));
    QPainterPath body;
    body.addRoundedRect(tile, 11.5, 11.5);
    painter.fillPath(body, fill);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.drawPath(body);
    // The glyph of its first item, drawn at the tile's scale, or its initial.
    const double zoom = tile.height() * 0.62 / glyphBox;
    const auto first = application.items.empty() ? sim::StatusItemSpec{} : application.items.front();
    const BarGlyphs glyphs(tokens, Qt::white);
    painter.save();
    painter.translate(tile.center());
    painter.scale(zoom, zoom);
    const QRectF cell(-glyphBox / 2, -glyphBox / 2, glyphBox, glyphBox);
    const bool drawn = glyphs.item(painter, cell, application.key(), barItem(first), SystemStatus{});
    painter.restore();
    if (!drawn) {
        painter.setPen(Qt::white);
        painter.setFont(tokens.sans(tile.height() * 0.5, QFont::Bold));
        painter.drawText(tile, Qt::AlignCenter, QString::fromStdString(application.displayName()).left(1).toUpper());
    }
    painter.end();
    return platformImage(image, false);
}

platform::ImageRef drawItem(const DesignTokens& tokens, const sim::ApplicationSpec& owner,
                            const sim::StatusItemSpec& item, double width) {
    QImage image(int(std::ceil(width * scale)), int(barHeight * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    drawGlyph(painter, QRectF(0, 0, width, barHeight), tokens, Qt::black, owner, item);
    painter.end();
    return platformImage(image, true);
}

}  // namespace

sim::Artwork applicationArtwork(std::shared_ptr<const DesignTokens> tokens) {
    // Captures ask for the same item again and again, and from the capture's own thread: each picture is drawn
    // once.
    struct Drawn {
        std::mutex mutex;
        std::map<std::tuple<std::string, std::string, std::string, std::string, int>, platform::ImageRef> items;
    };
    auto drawn = std::make_shared<Drawn>();
    sim::Artwork artwork;
    artwork.applicationIcon = [tokens](const sim::ApplicationSpec& application) { return drawIcon(*tokens, application); };
    artwork.itemGlyph = [tokens, drawn](const sim::ApplicationSpec& owner, const sim::StatusItemSpec& item,
                                        double width) {
        const auto key = std::tuple(owner.key(), item.identifier.value_or(""), item.description.value_or(""),
                                    item.title.value_or(""), int(std::lround(width * scale)));
        std::lock_guard lock(drawn->mutex);
        auto& picture = drawn->items[key];
        if (!picture) picture = drawItem(*tokens, owner, item, width);
        return picture;
    };
    return artwork;
}

}  // namespace simdesktop
