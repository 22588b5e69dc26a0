#include "SimDesktop/BarView.hpp"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include "Runtime/Spawn.hpp"
#include "Runtime/Sleep.hpp"
#include "Sim/Coordinates.hpp"
#include "Sim/DesktopPictures.hpp"
#include "SimDesktop/BarGlyphs.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/WindowShadow.hpp"
#include "ZorvelUI/Design/KeyTranslation.hpp"

namespace simdesktop {

namespace {

// The Mac's own bar: light with dark ink, or dark with light ink in the dark appearance.
const QColor lightBarInk(0x1A, 0x1A, 0x1A);
const QColor lightBarGround(0xEE, 0xEB, 0xE6, 238);
const QColor darkBarInk(0xF2, 0xF2, 0xF2);
const QColor darkBarGround(0x24, 0x22, 0x22, 232);

// Titles for the menus after the application menu; the simulated Mac only knows their widths.
const char* const menuNames[] = {"File", "Edit", "View", "Go", "Window", "Help"};

QRectF qt(const platform::Rect& rect, QPointF offset) {
    return QRectF(rect.minX() + offset.x(), rect.minY() + offset.y(), rect.width(), rect.height());
}

// A template picture takes the bar's ink.
QImage imageOf(const platform::Image& picture, QColor ink = lightBarInk) {
    QImage image(picture.rgba.data(), picture.width, picture.height, picture.width * 4, QImage::Format_RGBA8888);
    image = image.copy();
    if (picture.isTemplate) {
        QPainter tint(&image);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), ink);
    }
    return image;
}

// A desktop picture as it stands, not copied: it is opaque and never changes, so the painter reads its pixels
// where they are, with no copy and no conversion of the whole picture at each repaint.
QImage opaque(const platform::Image& picture) {
    return QImage(picture.rgba.data(), picture.width, picture.height, picture.width * 4, QImage::Format_RGBX8888);
}

// The bars again at each minute of the Mac's clock, for the clock they show.
rt::Task<void> redrawEachMinute(rt::MainLoop& loop, BarView* view) {
    constexpr rt::Duration minute = std::chrono::minutes(1);
    for (;;) {
        const auto intoMinute = loop.wallNow().time_since_epoch() % minute;
        const auto slept = co_await rt::sleep(minute - intoMinute);
        if (slept == rt::Slept::cancelled) co_return;
        view->redrawBars();
    }
}

std::string labelOf(const sim::BarItem& item) {
    const auto& blueprint = item.blueprint;
    if (blueprint.description) return *blueprint.description;
    if (blueprint.identifier) return *blueprint.identifier;
    return item.autosaveName;
}

}  // namespace

BarView::BarView(std::shared_ptr<sim::World> world, std::shared_ptr<sim::BorderlessWindows> overlays,
                 const DesignTokens& tokens, QWidget* parent)
    : QWidget(parent), world_(std::move(world)), overlays_(std::move(overlays)), tokens_(tokens) {
    setMouseTracking(true);
    setObjectName("barView");
    itemMenu_ = new ItemMenuWindow(tokens_, this);
    // As on a Mac, choosing a row closes the menu.
    itemMenu_->setOnPressed([this] { world_->interaction().pressedInAWindow(); });
    applyFit();
    changes_ = world_->changes().subscribe([this] { refreshIfChanged(); });
    clock_.replace(rt::spawn(world_->loop(), redrawEachMinute(world_->loop(), this)));
}

void BarView::showBanners(sim::NotificationCenter& centre) {
    banners_ = NotificationBanners::make(world_->loop(), centre, [this] { redrawBars(); });
}

platform::Rect BarView::bounds() const {
    auto guard = world_->lock();
    double height = world_->displays().primaryDisplayHeight();
    std::optional<platform::Rect> all;
    for (const auto& blueprint : world_->displays().blueprints()) {
        auto frame = sim::toGlobal(blueprint.frame, height);
        if (!all) {
            all = frame;
            continue;
        }
        double minX = std::min(all->minX(), frame.minX());
        double minY = std::min(all->minY(), frame.minY());
        all = platform::Rect::make(minX, minY, std::max(all->maxX(), frame.maxX()) - minX,
                                   std::max(all->maxY(), frame.maxY()) - minY);
    }
    return all.value_or(platform::Rect::make(0, 0, 1512, 982));
}

QPointF BarView::origin() const {
    auto b = bounds();
    return {-b.minX(), -b.minY()};
}

QPointF BarView::toWidget(platform::Point global) const {
    auto b = bounds();
    return {(global.x - b.minX()) * scale_, (global.y - b.minY()) * scale_};
}

platform::Point BarView::toGlobal(QPointF local) const {
    auto b = bounds();
    return {local.x() / scale_ + b.minX(), local.y() / scale_ + b.minY()};
}

void BarView::fitInto(QSize room) {
    if (room == room_ || room.isEmpty()) return;
    room_ = room;
    applyFit();
}

void BarView::applyFit() {
    const auto b = bounds();
    const double fit = room_.isEmpty() ? 1.0
                                       : std::min({1.0, room_.width() / b.width(), room_.height() / b.height()});
    const QSize size(int(std::ceil(b.width() * fit - 1e-6)), int(std::ceil(b.height() * fit - 1e-6)));
    // In the middle of the room, the window's paper even round it, rather than all of it below and right.
    const QPoint at = room_.isEmpty() ? pos()
                                      : QPoint(std::max(0, (room_.width() - size.width()) / 2),
                                               std::max(0, (room_.height() - size.height()) / 2));
    if (fit == scale_ && size == this->size() && at == pos()) return;
    // Where each point of this computer's screen stood on the Mac before the drawing moves.
    const QPoint wasAt = mapToGlobal(QPoint(0, 0));
    const double wasScale = scale_;
    const platform::Point wasMin{drawnBounds_.minX(), drawnBounds_.minY()};
    scale_ = fit;
    drawnBounds_ = b;
    setFixedSize(size);
    move(at);
    update();
    placeItemMenu();
    if (!remapped_) return;
    remapped_([wasAt, wasScale, wasMin](QPoint onScreen) {
        return platform::Point{(onScreen.x() - wasAt.x()) / wasScale + wasMin.x,
                               (onScreen.y() - wasAt.y()) / wasScale + wasMin.y};
    });
}

QRegion BarView::scaled(const QRegion& drawing) const {
    if (scale_ == 1) return drawing;
    QRegion out;
    for (const QRect& rect : drawing)
        out += QRectF(rect.x() * scale_, rect.y() * scale_, rect.width() * scale_, rect.height() * scale_)
                   .toAlignedRect()
                   .adjusted(-1, -1, 1, 1);
    return out;
}

void BarView::refreshIfChanged() {
    auto generation = world_->changes().generation();
    if (generation == drawnGeneration_) return;
    drawnGeneration_ = generation;
    auto displays = [this] {
        auto guard = world_->lock();
        return world_->displays().blueprints();
    }();
    if (displays == drawnDisplays_) {
        redrawBars();
        return;
    }
    // Only other displays can change the view's size.
    drawnDisplays_ = std::move(displays);
    applyFit();
    drawnLive_ = liveRegion();
    update();
    placeItemMenu();
}

void BarView::redrawBars() {
    auto live = liveRegion();
    // Where the overlays stood is drawn again too, so that nothing of them stays behind.
    update(scaled(drawnLive_.united(live)));
    drawnLive_ = std::move(live);
    placeItemMenu();
}

void BarView::placeItemMenu() {
    std::optional<std::pair<QPoint, QRect>> place;
    QStringList rows;
    {
        auto guard = world_->lock();
        const auto open = world_->interaction().openMenu();
        const auto anchor = world_->menuBar().isShown() ? openMenuAnchor() : std::nullopt;
        const auto owner = open ? world_->menuBar().item(*open) : std::nullopt;
        const auto app = owner ? world_->applications().byPid(owner->owner) : std::nullopt;
        const double primaryHeight = world_->displays().primaryDisplayHeight();
        if (anchor && app)
            for (const auto& display : world_->displays().blueprints()) {
                const auto frame = sim::toGlobal(display.frame, primaryHeight);
                if (!frame.contains({anchor->midX(), anchor->midY()})) continue;
                const QRect area(mapToGlobal(toWidget(frame.origin).toPoint()),
                                 mapToGlobal(toWidget({frame.maxX(), frame.maxY()}).toPoint()) - QPoint(1, 1));
                place = {mapToGlobal(toWidget({anchor->minX(), anchor->maxY()}).toPoint()) + QPoint(0, 4), area};
                const auto name = QString::fromStdString(app->blueprint.displayName());
                rows = {name, "", "About " + name, "Settings\u2026", "", "Quit " + name};
            }
    }
    if (!place) {
        itemMenu_->hide();
        return;
    }
    itemMenu_->open(rows, place->first, place->second, status_ && status_().darkAppearance);
}

QRegion BarView::liveRegion() const {
    auto guard = world_->lock();
    const auto offset = origin();
    const double primaryHeight = world_->displays().primaryDisplayHeight();
    QRegion live;
    for (const auto& display : world_->displays().blueprints()) {
        auto frame = qt(sim::toGlobal(display.frame, primaryHeight), offset);
        live += QRectF(frame.left(), frame.top(), frame.width(), display.menuBarThickness).toAlignedRect();
    }
    for (const auto& window : overlays_->visibleWindows())
        live += qt(sim::toGlobal(window.frame, primaryHeight), offset).toAlignedRect();
    // A banner with its shadow.
    if (auto main = banners_ ? mainDisplayArea(offset) : std::nullopt)
        for (const auto& frame : banners_->frames(main->first, main->second, tokens_.sans(13)))
            live += frame.toAlignedRect().adjusted(-8, -8, 8, 12);
    return live;
}

void BarView::sendMouse(platform::EventType type, QMouseEvent* event) {
    world_->person().mouse(type, toGlobal(event->position()), zorvel::design::KeyTranslation::flagsOf(event->modifiers()));
    refreshIfChanged();
}

void BarView::mousePressEvent(QMouseEvent* event) {
    bool right = event->button() == Qt::RightButton;
    sendMouse(right ? platform::EventType::rightMouseDown : platform::EventType::leftMouseDown, event);
}

void BarView::mouseMoveEvent(QMouseEvent* event) {
    auto type = event->buttons() & Qt::LeftButton    ? platform::EventType::leftMouseDragged
                : event->buttons() & Qt::RightButton ? platform::EventType::rightMouseDragged
                                                     : platform::EventType::mouseMoved;
    sendMouse(type, event);
    // A held item follows the pointer, which the Mac does not count as a change of its bar.
    if (world_->interaction().held()) redrawBars();
}

void BarView::mouseReleaseEvent(QMouseEvent* event) {
    bool right = event->button() == Qt::RightButton;
    sendMouse(right ? platform::EventType::rightMouseUp : platform::EventType::leftMouseUp, event);
    redrawBars();
}

void BarView::wheelEvent(QWheelEvent* event) {
    world_->person().moveMouse(toGlobal(event->position()));
    world_->person().scroll();
    refreshIfChanged();
}

void BarView::leaveEvent(QEvent*) {
    auto b = bounds();
    world_->person().moveMouse({b.midX(), b.maxY() - 1});
    refreshIfChanged();
}

void BarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painting_ = status_ ? status_() : SystemStatus{};
    painter.scale(scale_, scale_);
    auto guard = world_->lock();
    paintingOpenMenu_ = openMenuAnchor();
    auto offset = origin();
    auto main = world_->displays().mainDisplay();
    const auto displays = world_->displays().blueprints();
    for (const auto& display : displays) drawDisplay(painter, offset, display, main && main->id == display.id);
    if (world_->menuBar().isShown()) {
        drawItems(painter, offset);
        drawOverlays(painter, offset);
        drawHeldItem(painter, offset);
    }
    drawWindowShadows(painter);
    drawBanners(painter, offset);
    for (const auto& display : displays) drawNotch(painter, offset, display);
}

QRegion BarView::shadowRegion() const {
    QRegion region;
    if (!shadows_) return region;
    for (const auto& shadow : shadows_())
        region += windowShadow::reach(QRect(mapFromGlobal(shadow.window.topLeft()), shadow.window.size()));
    return region;
}

void BarView::windowsMoved() {
    auto now = shadowRegion();
    update(drawnShadows_.united(now));
    drawnShadows_ = std::move(now);
    // A menu stands above the windows, also one that just came to the front.
    if (itemMenu_->isVisible()) itemMenu_->raise();
}

void BarView::drawWindowShadows(QPainter& painter) const {
    if (!shadows_) return;
    painter.save();
    // The windows stand on this computer's screen, at their own size whatever the drawing's scale.
    painter.resetTransform();
    for (const auto& shadow : shadows_())
        windowShadow::paint(painter, QRectF(QPointF(mapFromGlobal(shadow.window.topLeft())), QSizeF(shadow.window.size())),
                            shadow.radius, shadow.key);
    painter.restore();
}

std::optional<std::pair<QRectF, double>> BarView::mainDisplayArea(QPointF offset) const {
    auto main = world_->displays().mainDisplay();
    if (!main) return std::nullopt;
    return std::pair(qt(sim::toGlobal(main->frame, world_->displays().primaryDisplayHeight()), offset),
                     main->menuBarThickness);
}

void BarView::drawBanners(QPainter& painter, QPointF offset) const {
    if (!banners_) return;
    if (auto main = mainDisplayArea(offset)) banners_->draw(painter, main->first, main->second, tokens_, dark());
}

void BarView::drawNotch(QPainter& painter, QPointF offset, const sim::DisplaySpec& display) const {
    if (!display.notch) return;
    auto frame = qt(sim::toGlobal(display.frame, world_->displays().primaryDisplayHeight()), offset);
    QPainterPath notch;
    QRectF housing(frame.left() + display.notch->minX, frame.top() - 10, display.notch->maxX - display.notch->minX,
                   display.menuBarThickness + 10);
    notch.addRoundedRect(housing, 10, 10);
    painter.fillPath(notch, Qt::black);
}

void BarView::drawOverlays(QPainter& painter, QPointF offset) const {
    const double primaryHeight = world_->displays().primaryDisplayHeight();
    auto colorOf = [](const platform::Rgba& c) { return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.alpha)); };
    for (const auto& window : overlays_->visibleWindows()) {
        const auto frame = qt(sim::toGlobal(window.frame, primaryHeight), offset);
        for (const auto& layer : window.layers) {
            // Layers stand in the window with y up from its bottom edge.
            const QRectF rect(frame.left() + layer.frame.minX(), frame.bottom() - layer.frame.maxY(),
                              layer.frame.width(), layer.frame.height());
            if (layer.kind == platform::WindowLayer::Kind::gradient) {
                if (layer.colors.size() < 2) continue;
                QLinearGradient gradient(rect.left() + layer.startPoint.x * rect.width(),
                                         rect.bottom() - layer.startPoint.y * rect.height(),
                                         rect.left() + layer.endPoint.x * rect.width(),
                                         rect.bottom() - layer.endPoint.y * rect.height());
                gradient.setColorAt(0, colorOf(layer.colors.front()));
                gradient.setColorAt(1, colorOf(layer.colors.back()));
                painter.fillRect(rect, gradient);
                continue;
            }
            if (layer.cornerRadius <= 0) {
                painter.fillRect(rect, colorOf(layer.color));
                continue;
            }
            const double r = layer.cornerRadius;
            QPainterPath path;
            QPainterPath rounded;
            rounded.addRoundedRect(rect, r, r);
            path.addRect(QRectF(rect.left(), rect.top(), rect.width(), layer.lowerCornersOnly ? r : 0));
            painter.fillPath(rounded.united(path), colorOf(layer.color));
        }
    }
}

void BarView::drawDisplay(QPainter& painter, QPointF offset, const sim::DisplaySpec& display, bool main) const {
    auto frame = qt(sim::toGlobal(display.frame, world_->displays().primaryDisplayHeight()), offset);
    // The picture the Mac reads for the bar's colour, stretched over the display as the Mac shows it.
    if (auto picture = sim::DesktopPictures::picture(display.desktopPicture))
        painter.drawImage(frame, opaque(*picture));
    else
        painter.fillRect(frame, QColor(0x3A, 0x3A, 0x3C));
    painter.setFont(tokens_.sans(12, QFont::Medium));
    // The display's name stays readable on either picture.
    painter.setPen(display.desktopPicture == sim::DesktopPicture::light ? QColor(0, 0, 0, 140)
                                                                        : QColor(255, 255, 255, 150));
    painter.drawText(frame.adjusted(16, 0, -16, -14), Qt::AlignLeft | Qt::AlignBottom,
                     QString::fromStdString(display.name));
    QRectF bar(frame.left(), frame.top(), frame.width(), display.menuBarThickness);
    if (main && !world_->menuBar().isShown()) {
        // Away: only a hairline shows where it comes down when the pointer rests at the top.
        painter.fillRect(QRectF(bar.left(), bar.top(), bar.width(), 2), QColor(255, 255, 255, 60));
    } else {
        painter.fillRect(bar, dark() ? darkBarGround : lightBarGround);
        painter.fillRect(QRectF(bar.left(), bar.bottom() - 1, bar.width(), 1), QColor(0, 0, 0, 28));
        // From OS 27 on every display's bar shows the frontmost application's menus.
        if (main || world_->barDrawnByAgent()) drawMenus(painter, offset, display);
    }
}

void BarView::drawMenus(QPainter& painter, QPointF offset, const sim::DisplaySpec& display) const {
    painter.save();
    double top = offset.y() + sim::toGlobal(display.frame, world_->displays().primaryDisplayHeight()).minY();
    double height = display.menuBarThickness;
    double appleX = offset.x() + display.frame.minX() + sim::MenuBar::appleMenuWidth / 2;
    glyphs().appleMark(painter, QPointF(appleX, top + height / 2));
    std::string appName;
    std::vector<std::string> names;
    if (auto pid = world_->applications().frontmost())
        if (auto app = world_->applications().byPid(*pid)) {
            appName = app->blueprint.displayName();
            names = app->blueprint.menuTitles;
        }
    auto titles = world_->menuBar().menuTitlesOn(display);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        bool first = i == 0;
        auto name = i < names.size() ? QString::fromStdString(names[i])
                    : first      ? QString::fromStdString(appName)
                                 : QString(menuNames[(i - 1) % std::size(menuNames)]);
        auto font = tokens_.sans(13, first ? QFont::Bold : QFont::Normal);
        painter.setFont(font);
        painter.setPen(ink());
        QRectF slot(offset.x() + titles[i].x, top, titles[i].width, height);
        painter.drawText(slot, Qt::AlignCenter, QFontMetricsF(font).elidedText(name, Qt::ElideRight, slot.width() - 4));
    }
    painter.restore();
}

void BarView::drawItems(QPainter& painter, QPointF offset) const {
    const auto held = world_->interaction().held();
    if (!world_->barDrawnByAgent()) {
        for (const auto& placed : world_->menuBar().placedItems()) {
            if (placed.visibility != sim::ItemVisibility::visible || (held && held->item == placed.id)) continue;
            if (auto item = world_->menuBar().item(placed.id)) drawItem(painter, offset, placed, *item);
        }
        return;
    }
    // The agent draws each item's content in the middle of its cell, the padding around it.
    double inset = world_->menuBar().itemPadding() / 2;
    for (const auto& bar : world_->menuBarAgent().bars()) {
        for (const auto& cell : bar.cells) {
            if (cell.visibility != sim::ItemVisibility::visible || (held && held->item == cell.item)) continue;
            auto content = platform::Rect::make(cell.frame.minX() + inset, cell.frame.minY(),
                                                std::max(0.0, cell.frame.width() - 2 * inset), cell.frame.height());
            sim::PlacedItem placed{cell.item, cell.owner, cell.system, content, content, cell.visibility};
            if (auto item = world_->menuBar().item(cell.item)) drawItem(painter, offset, placed, *item);
        }
        if (bar.chevron) {
            painter.setFont(tokens_.sans(15, QFont::Bold));
            painter.setPen(ink());
            painter.drawText(qt(*bar.chevron, offset), Qt::AlignCenter, QString::fromUtf8("\u00BB"));
        }
    }
}

std::optional<platform::Rect> BarView::openMenuAnchor() const {
    const auto item = world_->interaction().openMenu();
    const auto clickedAt = world_->interaction().openMenuClickedAt();
    if (!item || !clickedAt) return std::nullopt;
    if (!world_->barDrawnByAgent()) {
        auto placed = world_->menuBar().placed(*item);
        return placed ? std::optional(placed->globalFrame) : std::nullopt;
    }
    // Every display's bar draws the item: the menu hangs from the one that was clicked.
    std::optional<platform::Rect> anchor;
    for (const auto& bar : world_->menuBarAgent().bars())
        for (const auto& cell : bar.cells)
            if (cell.item == *item && cell.visibility == sim::ItemVisibility::visible &&
                (!anchor || cell.frame.contains(*clickedAt)))
                anchor = cell.frame;
    return anchor;
}

void BarView::drawItem(QPainter& painter, QPointF offset, const sim::PlacedItem& placed,
                       const sim::BarItem& item) const {
    auto rect = qt(placed.globalFrame, offset);
    const bool open = paintingOpenMenu_ && world_->interaction().openMenu() == placed.id &&
                      paintingOpenMenu_->contains({placed.globalFrame.midX(), placed.globalFrame.midY()});
    if (open || item.button.highlighted) {
        QPainterPath lit;
        lit.addRoundedRect(rect.adjusted(0, 5, 0, -5), 6, 6);
        painter.fillPath(lit, QColor(0, 0, 0, 36));
    }
    if (placed.owner == world_->applications().thisProcess()) {
        if (item.button.hidden) return;
        if (item.button.image) {
            auto image = imageOf(*item.button.image, ink());
            QSizeF size(item.button.image->pointWidth(), item.button.image->pointHeight());
            painter.drawImage(QRectF(rect.center() - QPointF(size.width() / 2, size.height() / 2), size), image);
        } else if (rect.width() >= 1 && rect.width() < 40) {
            // A separator: a short honey rule, so the lanes can be seen.
            QPainterPath rule;
            rule.addRoundedRect(QRectF(rect.center().x() - 1, rect.center().y() - 8, 2, 16), 1, 1);
            painter.fillPath(rule, tokens_.color("honey"));
        }
        return;
    }
    auto app = world_->applications().byPid(placed.owner);
    auto bundle = app ? app->blueprint.key() : std::string();
    const auto drawn = glyphs();
    if (rect.width() >= 10 && drawn.item(painter, rect, bundle, item, painting_)) return;
    if (item.blueprint.title) {
        painter.setFont(tokens_.sans(13, QFont::Medium));
        painter.setPen(ink());
        painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(*item.blueprint.title));
        return;
    }
    if (rect.width() < 10) return;
    auto label = QString::fromStdString(labelOf(item));
    if (label.isEmpty() && app) label = QString::fromStdString(app->blueprint.displayName());
    drawn.initial(painter, rect, label);
}

BarGlyphs BarView::glyphs() const { return BarGlyphs(tokens_, ink()); }

bool BarView::dark() const { return painting_.darkAppearance; }

QColor BarView::ink() const { return dark() ? darkBarInk : lightBarInk; }

void BarView::drawHeldItem(QPainter& painter, QPointF offset) const {
    auto held = world_->interaction().held();
    auto item = held ? world_->menuBar().item(held->item) : std::nullopt;
    if (!item) return;
    // It keeps the place under the pointer where it was taken.
    double dx = world_->input().cursor().x - held->pressedAt.x;
    auto frame = held->frameAtPress;
    frame = platform::Rect::make(frame.minX() + dx, frame.minY(), frame.width(), frame.height());
    sim::PlacedItem placed{item->id, item->owner, item->system, frame, frame, sim::ItemVisibility::visible};
    drawItem(painter, offset, placed, *item);
}

}  // namespace simdesktop
