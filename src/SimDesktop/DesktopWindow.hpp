#pragma once

#include <QPoint>
#include <QQmlEngine>

#include <memory>

#include "SimDesktop/DesktopController.hpp"
#include "SimDesktop/DesktopServices.hpp"

class QQuickView;

namespace simdesktop {

class SimDisplayItem;

// The window that shows the simulated Mac (its displays and menu bar, at their real size) beside a panel
// that drives it.
class DesktopWindow {
public:
    DesktopWindow(QQmlEngine& engine, DesktopServices services);
    ~DesktopWindow();

    void show();
    QQuickView* window() const { return window_.get(); }
    // Where a point of the Mac's global display space is on the person's screen, for the app's own windows.
    QPoint screenPoint(platform::Point global) const;

private:
    DesktopServices services_;
    std::unique_ptr<DesktopController> controller_;
    std::unique_ptr<QQuickView> window_;
    SimDisplayItem* display_ = nullptr;
};

}  // namespace simdesktop
