#include "SimDesktop/DesktopWindow.hpp"

#include <QCloseEvent>
#include <QColor>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>
#include <QScreen>
#include <QScrollArea>

#include "SimDesktop/BarView.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/MacAlerts.hpp"
#include "SimDesktop/MacFilePanels.hpp"
#include "SimDesktop/PanelStyle.hpp"
#include "ZorvelUI/Design/KeyTranslation.hpp"
#include "SimDesktop/SidePanel.hpp"
#include "SimDesktop/Styles.hpp"
#include "Platform/HotKeys.hpp"
#include "Sim/Coordinates.hpp"

namespace simdesktop {

namespace {

constexpr int panelWidth = 340;

}  // namespace

DesktopWindow::DesktopWindow(DesktopApp& app, QWidget* parent) : QWidget(parent), app_(app) {
    const auto& tokens = app_.windows().tokens();
    setWindowTitle("Zorvel on a simulated Mac");
    // The panel's ticks and arrows in the design's tokens, for every widget of the program.
    if (!dynamic_cast<PanelStyle*>(QApplication::style())) QApplication::setStyle(new PanelStyle);
    setStyleSheet(Styles::window(tokens));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    displays_ = new QWidget(this);
    displays_->setObjectName("displays");
    barView_ = new BarView(app_.mac().world, app_.mac().borderlessWindows, tokens, displays_);
    barView_->setFocusPolicy(Qt::ClickFocus);
    displays_->installEventFilter(this);
    // Presses in Zorvel's own windows, which the Mac hears as presses outside its bar.
    QApplication::instance()->installEventFilter(this);
    row->addWidget(displays_, 1);

    panelArea_ = new QScrollArea(this);
    panelArea_->setWidgetResizable(true);
    panelArea_->setFixedWidth(panelWidth);
    panelArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(panelArea_);

    app_.mac().filePanels->setPerson(macFilePanels(app_.windows(), filePanelSetup()));
    app_.mac().appleEvents->setPerson(logOutConfirmation(app_.windows()));
    app_.windows().setPlacement([this](platform::Point at) {
        return barView_->mapToGlobal(barView_->toWidget(at)).toPoint();
    });
    app_.windows().setDesktopWindow([this] { return windowHandle(); });
    barView_->setSystemStatus([mac = app_.sharedMac()] { return SystemStatus::of(*mac); });
    barView_->showBanners(*app_.mac().notificationCenter);
    barView_->setWindowShadows([&frames = app_.windows().frames()] { return frames.shadows(); });
    app_.windows().frames().setOnChange([this] { barView_->windowsMoved(); });
    app_.windows().frames().setZoomedFrame([this](const QRect& window) { return drawnVisibleFrame(window); });
    barView_->setOnRemapped([this](const auto& before) { keepWindowsOnTheirDisplays(before); });
    app_.windows().setKeepInside([this](QWindow& window) { keepInside(window); });
    // The drawn displays at their real size when the screen has room; they scale down to what it leaves.
    const QSize whole(barView_->width() + panelWidth, barView_->height());
    resize(whole.boundedTo(screen()->availableGeometry().size()));

    // The drawn bar follows the Mac by itself; the panel follows the Mac and what Zorvel publishes.
    changes_ = app_.world().changes().subscribe([this] {
        if (sidePanel_) refreshPanel();
    });
    app_.setOnAppStateChanged([this] {
        if (sidePanel_) sidePanel_->setReadout(readout());
    });
    barView_->refreshIfChanged();
}

DesktopWindow::~DesktopWindow() {
    app_.setOnAppStateChanged({});
    app_.windows().frames().setOnChange({});
    app_.windows().frames().setZoomedFrame({});
    app_.mac().appleEvents->setPerson({});
    app_.mac().filePanels->setPerson({});
    app_.windows().setKeepInside({});
}

// The panels read the Mac's clock, and draw each application in its icon's colour.
MacFilePanel::Setup DesktopWindow::filePanelSetup() const {
    MacFilePanel::Setup setup;
    setup.now = [loop = &app_.world().loop()] { return rt::Date::fromWallTime(loop->wallNow()); };
    setup.applicationTint = [world = std::weak_ptr(app_.mac().world)](const std::filesystem::path& bundle)
        -> std::optional<QString> {
        auto mac = world.lock();
        if (!mac) return std::nullopt;
        for (const auto& application : mac->applications().all())
            if (application.bundlePath.lexically_normal() == bundle.lexically_normal())
                return QColor::fromRgba(application.blueprint.iconColor >> 8 | 0xFF000000u).name();
        return std::nullopt;
    };
    return setup;
}

SidePanel& DesktopWindow::sidePanel() {
    if (!sidePanel_) {
        // Made where it stays, so that its widgets take the window's style once rather than again when moved.
        sidePanel_ = new SidePanel(app_.sharedMac(), app_.windows().tokens(),
                                   [this](std::string url) { app_.delegate().openUrls({std::move(url)}); },
                                   panelArea_->viewport());
        sidePanel_->tellOf(app_.pasteboard(), app_.mail());
        panelArea_->setWidget(sidePanel_);
        sidePanel_->setReadout(readout());
        // The battery, Wi-Fi and Focus are not the bar's own state: the panel's changes redraw it.
        connect(sidePanel_, &SidePanel::macChanged, barView_, &BarView::redrawBars);
    }
    return *sidePanel_;
}

void DesktopWindow::refresh() {
    barView_->refreshIfChanged();
    sidePanel();
    refreshPanel();
}

void DesktopWindow::refreshPanel() {
    sidePanel_->refresh();
    sidePanel_->setReadout(readout());
}

std::optional<QRect> DesktopWindow::drawnVisibleFrame(const QRect& window) const {
    auto& world = app_.world();
    auto guard = world.lock();
    const auto middle = barView_->toGlobal(barView_->mapFromGlobal(window.center()));
    const double primaryHeight = world.displays().primaryDisplayHeight();
    for (const auto& display : world.displays().blueprints()) {
        if (!sim::toGlobal(display.frame, primaryHeight).contains(middle)) continue;
        const auto visible = sim::toGlobal(world.displays().screenOf(display).visibleFrame, primaryHeight);
        const QPoint topLeft = barView_->mapToGlobal(barView_->toWidget(visible.origin).toPoint());
        const QPoint bottomRight =
            barView_->mapToGlobal(barView_->toWidget({visible.maxX(), visible.maxY()}).toPoint());
        return QRect(topLeft, bottomRight - QPoint(1, 1));
    }
    return std::nullopt;
}

QString DesktopWindow::readout() const {
    auto engine = app_.engine();
    if (!engine) return "Zorvel is starting\u2026";
    QString text = engine->isRevealed() ? "Hidden items: revealed" : "Hidden items: tucked away";
    if (auto blocked = engine->hidingBlocked()) text += " (hiding is blocked)";
    auto& world = app_.world();
    if (auto pid = world.applications().frontmost())
        if (auto front = world.applications().byPid(*pid))
            text += "\nFrontmost: " + QString::fromStdString(front->blueprint.displayName());
    return text;
}

void DesktopWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Control) app_.world().input().setCommandKeyDown(true);
    auto flags = zorvel::design::KeyTranslation::flagsOf(event->modifiers());
    auto code = zorvel::design::KeyTranslation::keyCodeOf(event->key());
    // Every key reaches the Mac (Escape there closes the secondary bar); only combinations are hot keys, and a
    // key alone still moves this window's focus.
    if (code) app_.world().person().pressKey(*code, flags);
    if (!code || flags == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    app_.mac().hotKeys->press(*code, platform::hotKeyModifiersFor(flags));
}

void DesktopWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Control) app_.world().input().setCommandKeyDown(false);
    QWidget::keyReleaseEvent(event);
}

bool DesktopWindow::eventFilter(QObject* watched, QEvent* event) {
    // As on a Mac, a press in another application's window closes the menu that is open.
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<QQuickWindow*>(watched))
        app_.world().interaction().pressedInAWindow();
    if (watched == displays_ && event->type() == QEvent::Resize) barView_->fitInto(displays_->size());
    return QWidget::eventFilter(watched, event);
}

void DesktopWindow::keepWindowsOnTheirDisplays(const std::function<platform::Point(QPoint)>& before) {
    auto& world = app_.world();
    for (auto* window : app_.windows().shownWindows()) {
        auto at = before(window->geometry().center());
        {
            auto guard = world.lock();
            const double primaryHeight = world.displays().primaryDisplayHeight();
            const auto& displays = world.displays().blueprints();
            const bool onOne = std::ranges::any_of(displays, [&](const sim::DisplaySpec& display) {
                return sim::toGlobal(display.frame, primaryHeight).contains(at);
            });
            auto main = world.displays().mainDisplay();
            if (!onOne && main) {
                const auto frame = sim::toGlobal(main->frame, primaryHeight);
                at = {frame.midX(), frame.midY()};
            }
        }
        const QPoint middle = barView_->mapToGlobal(barView_->toWidget(at).toPoint());
        window->setPosition(middle - QPoint(window->width() / 2, window->height() / 2));
        keepInside(*window);
    }
}

// The app's windows keep their own size while the drawing scales: one larger than its drawn display stands at
// the display's top left, under the bar, rather than off this computer's screen.
void DesktopWindow::keepInside(QWindow& window) const {
    const auto area = drawnVisibleFrame(window.geometry());
    if (!area) return;
    auto clamped = [](int at, int size, int from, int to) { return std::max(from, std::min(at, to - size + 1)); };
    window.setPosition(clamped(window.x(), window.width(), area->left(), area->right()),
                       clamped(window.y(), window.height(), area->top(), area->bottom()));
}

void DesktopWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The program's end writes the stores (after the event loop, in main).
    QApplication::quit();
}

}  // namespace simdesktop
