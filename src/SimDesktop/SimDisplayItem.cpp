#include "SimDesktop/SimDisplayItem.hpp"

#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "Sim/BarRenderer.hpp"
#include "SimDesktop/KeyMapping.hpp"

namespace simdesktop {

namespace {

constexpr int pixelsPerPoint = sim::BarRenderer::pixelsPerPoint;

QImage qtImage(const platform::Image& image) {
    QImage wrapped(image.rgba.data(), image.width, image.height, image.width * 4, QImage::Format_RGBA8888);
    return wrapped.copy();
}

// Menu titles as a typical application shows them; the simulated Mac knows only their widths.
const char* const menuNames[] = {"File", "Edit", "View", "Go", "Window", "Help", "Tools", "Format"};

}  // namespace

SimDisplayItem::SimDisplayItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
    setFlag(ItemAcceptsInputMethod, false);
    setActiveFocusOnTab(true);
    frames_.setInterval(33);
    connect(&frames_, &QTimer::timeout, this, [this] { update(); });
}

void SimDisplayItem::setServices(DesktopServices services) {
    services_ = std::move(services);
    frames_.start();
    emit arrangementChanged();
    update();
}

platform::Rect SimDisplayItem::bounds() const {
    if (!services_.world) return {};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    double primaryHeight = services_.world->displays().primaryDisplayHeight();
    for (const auto& display : services_.world->displays().specs()) {
        // Global display space: y down from the top of the primary display.
        double top = primaryHeight - display.frame.maxY();
        minX = std::min(minX, display.frame.minX());
        maxX = std::max(maxX, display.frame.maxX());
        minY = std::min(minY, top);
        maxY = std::max(maxY, top + display.frame.height());
    }
    return platform::Rect::make(minX, minY, maxX - minX, maxY - minY);
}

qreal SimDisplayItem::displaysWidth() const { return bounds().width(); }
qreal SimDisplayItem::displaysHeight() const { return bounds().height(); }

QPointF SimDisplayItem::fromGlobal(platform::Point global) const {
    auto area = bounds();
    return {global.x - area.minX(), global.y - area.minY()};
}

platform::Point SimDisplayItem::toGlobal(QPointF local) const {
    auto area = bounds();
    return {local.x() + area.minX(), local.y() + area.minY()};
}

void SimDisplayItem::paint(QPainter* painter) {
    if (!services_.world) return;
    auto& world = *services_.world;
    auto guard = world.lock();
    sim::BarRenderer renderer(world);
    double primaryHeight = world.displays().primaryDisplayHeight();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& display : world.displays().specs()) {
        QRectF target(fromGlobal({display.frame.minX(), primaryHeight - display.frame.maxY()}),
                      QSizeF(display.frame.width(), display.frame.height()));
        if (auto image = renderer.display(display.id)) painter->drawImage(target, qtImage(*image));
        painter->save();
        painter->translate(target.topLeft());
        paintMenus(*painter, display);
        painter->restore();
        painter->setPen(QColor(0, 0, 0, 90));
        painter->drawRect(target.adjusted(0, 0, -1, -1));
    }
}

void SimDisplayItem::paintMenus(QPainter& painter, const sim::DisplaySpec& display) const {
    auto& world = *services_.world;
    auto main = world.displays().mainDisplay();
    if (!main || main->id != display.id || !world.menuBar().isShown()) return;
    auto pid = world.applications().frontmost();
    auto app = pid ? world.applications().byPid(*pid) : std::nullopt;
    if (!app) return;
    double thickness = display.menuBarThickness;
    QFont font("Inter");
    font.setPixelSize(13);
    double x = 10;
    painter.setPen(QColor(30, 30, 30));
    painter.drawText(QRectF(x, 0, 24, thickness), Qt::AlignCenter, QString::fromUtf8("\u25CF"));
    x += 28;
    for (std::size_t i = 0; i < app->spec.menuWidths.size(); ++i) {
        double width = app->spec.menuWidths[i];
        font.setBold(i == 0);
        painter.setFont(font);
        QString title = i == 0 ? QString::fromStdString(app->spec.name.value_or(app->spec.key()))
                               : QString(menuNames[(i - 1) % std::size(menuNames)]);
        painter.drawText(QRectF(x, 0, std::max(width, 10.0) + 20, thickness), Qt::AlignVCenter | Qt::AlignLeft, title);
        x += width;
    }
}

void SimDisplayItem::deliverMouse(platform::EventType type, QPointF at, Qt::KeyboardModifiers modifiers) {
    if (!services_.world) return;
    services_.world->person().mouse(type, toGlobal(at), macFlags(modifiers));
    update();
}

void SimDisplayItem::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus();
    pressed_ = event->button();
    deliverMouse(pressed_ == Qt::RightButton ? platform::EventType::rightMouseDown : platform::EventType::leftMouseDown,
                 event->position(), event->modifiers());
}

void SimDisplayItem::mouseMoveEvent(QMouseEvent* event) {
    deliverMouse(pressed_ == Qt::RightButton ? platform::EventType::rightMouseDragged
                                             : platform::EventType::leftMouseDragged,
                 event->position(), event->modifiers());
}

void SimDisplayItem::mouseReleaseEvent(QMouseEvent* event) {
    deliverMouse(pressed_ == Qt::RightButton ? platform::EventType::rightMouseUp : platform::EventType::leftMouseUp,
                 event->position(), event->modifiers());
    pressed_ = Qt::NoButton;
}

void SimDisplayItem::hoverMoveEvent(QHoverEvent* event) {
    deliverMouse(platform::EventType::mouseMoved, event->position(), event->modifiers());
}

void SimDisplayItem::keyPressEvent(QKeyEvent* event) {
    auto key = macKeyCode(event->key());
    if (!key || !services_.world) return QQuickPaintedItem::keyPressEvent(event);
    auto flags = macFlags(event->modifiers());
    // A registered combination fires this app's hot key; any key counts as the person's input.
    if (services_.hotKeys) services_.hotKeys->press(*key, platform::hotKeyModifiersFor(flags));
    services_.world->person().pressKey(*key, flags);
    event->accept();
}

}  // namespace simdesktop
