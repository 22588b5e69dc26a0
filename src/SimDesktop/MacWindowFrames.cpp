#include "SimDesktop/MacWindowFrames.hpp"

#include <algorithm>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include "Zorvel/QmlViews.hpp"
#include "Zorvel/RoundedShape.hpp"

namespace simdesktop {

namespace {

// The Mac's corners: titled windows and panels alike; a menu rounds itself.
constexpr double windowRadius = 12;
constexpr double menuRadius = 10;
// Where the buttons stand: 12 points across, their middle on the line of a task window's title.
constexpr double lightsLeft = 14;
constexpr double lightsTop = 12;

}  // namespace

MacWindowFrames::MacWindowFrames(zorvel::QmlViews& views) : views_(views) {}

MacWindowFrames::~MacWindowFrames() = default;

MacWindowFrames::Framed* MacWindowFrames::find(QWindow* window) {
    auto found = std::ranges::find_if(framed_, [window](const Framed& f) { return f.window == window; });
    return found == framed_.end() ? nullptr : &*found;
}

void MacWindowFrames::adopt(QWindow& window) {
    std::erase_if(framed_, [](const Framed& f) { return !f.window; });
    if (find(&window)) return;
    const auto asked = window.flags();
    const bool menu = window.type() == Qt::Popup;
    const bool titled = !menu && !(asked & Qt::FramelessWindowHint);
    // A menu that does not shape itself is cut to the Mac's menu corners.
    framed_.push_back({&window, menu ? menuRadius : windowRadius, !menu || window.mask().isEmpty(), std::nullopt});
    castShadows_.add(window, framed_.back().radius);
    if (titled) {
        window.setFlags(Qt::Window | Qt::FramelessWindowHint | (asked & Qt::WindowStaysOnTopHint));
        addTitleBar(window, asked);
    }
    auto cut = [this, &window] {
        if (auto* f = find(&window); f && f->cut) window.setMask(zorvel::roundedShape(window.size(), f->radius));
    };
    cut();
    connect(&window, &QWindow::widthChanged, this, cut);
    connect(&window, &QWindow::heightChanged, this, cut);
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(&window, signal, this, [this] { changed(); });
    connect(&window, &QWindow::visibleChanged, this, [this] { changed(); });
    connect(&window, &QWindow::activeChanged, this, [this] { changed(); });
    changed();
}

void MacWindowFrames::addTitleBar(QWindow& window, Qt::WindowFlags asked) {
    auto* quick = qobject_cast<QQuickWindow*>(&window);
    if (!quick) return;
    if (!lights_) {
        views_.engine().addImportPath("qrc:/simdesktop/qml");
        lights_ = new QQmlComponent(&views_.engine(), QUrl("qrc:/simdesktop/qml/SimMac/TrafficLights.qml"), this);
    }
    // A window that asks for its own buttons has only those; a resizable one zooms.
    const bool custom = asked & Qt::CustomizeWindowHint;
    const bool resizable = window.minimumSize() != window.maximumSize();
    auto* item = qobject_cast<QQuickItem*>(lights_->createWithInitialProperties(
        {{"closable", !custom || bool(asked & Qt::WindowCloseButtonHint)},
         {"minimizable", !custom || bool(asked & Qt::WindowMinimizeButtonHint)},
         {"zoomable", resizable && (!custom || bool(asked & Qt::WindowMaximizeButtonHint))},
         {"frames", QVariant::fromValue<QObject*>(this)}}));
    if (!item) return;
    item->setParent(quick->contentItem());
    item->setParentItem(quick->contentItem());
    item->setPosition({lightsLeft, lightsTop});
    item->setZ(1e6);
}

void MacWindowFrames::close(QWindow* window) {
    if (window) window->close();
}

// Into the Dock: off the screen until the app shows the window again.
void MacWindowFrames::minimize(QWindow* window) {
    if (!window) return;
    window->hide();
    window->setWindowStates(window->windowStates() | Qt::WindowMinimized);
}

// Fills the display's visible frame, or goes back to where it was.
void MacWindowFrames::zoom(QWindow* window) {
    auto* framed = find(window);
    auto target = framed && zoomed_ ? zoomed_(window->geometry()) : std::nullopt;
    if (!target) return;
    *target = target->intersected(QRect(target->topLeft(), window->maximumSize()));
    if (framed->unzoomed && window->geometry() == *target) {
        window->setGeometry(*framed->unzoomed);
        framed->unzoomed.reset();
        return;
    }
    framed->unzoomed = window->geometry();
    window->setGeometry(*target);
}

std::vector<MacWindowFrames::Shadow> MacWindowFrames::shadows() const {
    std::vector<Shadow> shown;
    for (const auto& f : framed_)
        if (f.window && f.window->isVisible()) shown.push_back({f.window->geometry(), f.radius, f.window->isActive()});
    return shown;
}

void MacWindowFrames::changed() const {
    if (changed_) changed_();
}

}  // namespace simdesktop
