#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QVariantMap>

#include "Platform/Geometry.hpp"
#include "Zorvel/QmlViews.hpp"

class QQuickView;

namespace zorvel {

// The window of a panel that floats below the menu bar (the secondary bar, a notice): frameless, above other
// windows, never taking the keyboard, as big as its view wants. It keeps the frame the Mac gave it; `place`
// puts the Qt window where that frame (screen space) is on this computer's screen.
class FloatingPanelWindow {
public:
    using Place = std::function<void(QQuickView&, platform::Rect frame)>;

    FloatingPanelWindow(QmlViews& views, QString view, QString title, Place place);
    ~FloatingPanelWindow();

    // Sets the view's properties (making the window the first time) and answers the size the view wants.
    platform::Size show(const QVariantMap& properties);
    void moveTo(platform::Point bottomLeft);
    platform::Rect frame() const { return frame_; }
    void orderFront();
    void orderOut();

    // Null before the first show().
    QQuickView* window() const { return window_.get(); }

private:
    QmlViews& views_;
    QString view_;
    QString title_;
    Place place_;
    std::unique_ptr<QQuickView> window_;
    platform::Rect frame_;
};

}  // namespace zorvel
