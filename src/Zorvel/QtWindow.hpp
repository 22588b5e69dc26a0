#pragma once

#include <QPointer>
#include <QWindow>

#include "Platform/Window.hpp"

namespace zorvel {

// A Qt window as the application orders it.
class QtWindow final : public platform::Window {
public:
    explicit QtWindow(QWindow* window) : window_(window) {}

    std::string title() const override { return window_ ? window_->title().toStdString() : ""; }
    bool isVisible() const override { return window_ && window_->isVisible(); }
    bool canBecomeKey() const override {
        if (!window_) return false;
        auto type = window_->type();
        return type != Qt::Popup && type != Qt::ToolTip && !(window_->flags() & Qt::WindowDoesNotAcceptFocus);
    }
    bool isMiniaturized() const override { return window_ && (window_->windowStates() & Qt::WindowMinimized); }
    void orderFrontRegardless() override {
        if (window_) window_->raise();
    }
    void makeKeyAndOrderFront() override {
        if (!window_) return;
        window_->show();
        window_->raise();
        window_->requestActivate();
    }

private:
    QPointer<QWindow> window_;
};

}  // namespace zorvel
