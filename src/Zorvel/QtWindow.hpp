#pragma once

#include <functional>
#include <optional>

#include <QPoint>
#include <QPointer>
#include <QWindow>

#include "Platform/Window.hpp"

namespace zorvel {

// A Qt window as the application orders it. `centre` says where the main display's middle is on this
// computer's screen; while it says nothing the window centres on the screen it is on.
class QtWindow final : public platform::Window {
public:
    using Centre = std::function<std::optional<QPoint>()>;

    explicit QtWindow(QWindow* window, Centre centre = {}) : window_(window), centre_(std::move(centre)) {}

    QWindow* window() const { return window_.data(); }

    std::string title() const override;
    // A minimised window is not visible, as on a Mac.
    bool isVisible() const override;
    bool canBecomeKey() const override;
    void orderFrontRegardless() override;
    void makeKeyAndOrderFront() override;
    bool isKeyWindow() const override;
    bool isMainWindow() const override;
    bool isFullScreen() const override;
    void leaveFullScreen(std::function<void()> then) override;
    void unzoom() override;
    bool isMiniaturized() const override;
    void deminiaturize() override;
    void setContentSize(platform::Size size) override;
    void center() override;

private:
    bool has(Qt::WindowState state) const { return window_ && (window_->windowStates() & state); }
    void clear(Qt::WindowState state);

    QPointer<QWindow> window_;
    Centre centre_;
};

}  // namespace zorvel
