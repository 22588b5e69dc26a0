#include "Zorvel/QtWindow.hpp"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace zorvel {

std::string QtWindow::title() const { return window_ ? window_->title().toStdString() : ""; }

bool QtWindow::isVisible() const { return window_ && window_->isVisible() && !has(Qt::WindowMinimized); }

bool QtWindow::canBecomeKey() const {
    if (!window_) return false;
    auto type = window_->type();
    return type != Qt::Popup && type != Qt::ToolTip && !(window_->flags() & Qt::WindowDoesNotAcceptFocus);
}

void QtWindow::orderFrontRegardless() {
    if (window_) window_->raise();
}

void QtWindow::makeKeyAndOrderFront() {
    if (!window_) return;
    window_->show();
    window_->raise();
    window_->requestActivate();
}

bool QtWindow::isKeyWindow() const { return window_ && window_->isActive(); }

bool QtWindow::isMainWindow() const {
    // Menus and tool panels take the keyboard without becoming the window a sheet belongs to.
    return isKeyWindow() && (window_->type() == Qt::Window || window_->type() == Qt::Dialog);
}

bool QtWindow::isFullScreen() const { return has(Qt::WindowFullScreen); }

void QtWindow::leaveFullScreen(std::function<void()> then) {
    clear(Qt::WindowFullScreen);
    // Qt takes the new state at once; the continuation still runs on a later turn, as after a Mac's animation.
    QTimer::singleShot(0, window_ ? static_cast<QObject*>(window_.data()) : qApp, std::move(then));
}

void QtWindow::unzoom() { clear(Qt::WindowMaximized); }

bool QtWindow::isMiniaturized() const { return has(Qt::WindowMinimized); }

void QtWindow::deminiaturize() { clear(Qt::WindowMinimized); }

void QtWindow::setContentSize(platform::Size size) {
    if (window_) window_->resize(int(std::lround(size.width)), int(std::lround(size.height)));
}

void QtWindow::center() {
    if (!window_) return;
    std::optional<QPoint> middle = centre_ ? centre_() : std::nullopt;
    if (!middle) {
        auto* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        middle = screen->availableGeometry().center();
    }
    window_->setPosition(*middle - QPoint(window_->width() / 2, window_->height() / 2));
}

void QtWindow::clear(Qt::WindowState state) {
    if (has(state)) window_->setWindowStates(window_->windowStates() & ~state);
}

}  // namespace zorvel
