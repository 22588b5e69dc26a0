#include "Zorvel/FloatingPanelWindow.hpp"

#include <QQuickItem>
#include <QQuickView>

#include <cmath>

namespace zorvel {

FloatingPanelWindow::FloatingPanelWindow(QmlViews& views, QString view, QString title, Place place)
    : views_(views), view_(std::move(view)), title_(std::move(title)), place_(std::move(place)) {}

FloatingPanelWindow::~FloatingPanelWindow() = default;

platform::Size FloatingPanelWindow::show(const QVariantMap& properties) {
    if (!window_) {
        window_ = views_.make(view_, properties);
        window_->setTitle(title_);
        window_->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus);
        window_->setColor(Qt::transparent);
    } else if (auto* root = window_->rootObject()) {
        for (auto [name, value] : properties.asKeyValueRange()) root->setProperty(name.toUtf8(), value);
    }
    platform::Size size;
    if (auto* root = window_->rootObject())
        size = {std::ceil(root->implicitWidth()), std::ceil(root->implicitHeight())};
    frame_.size = size;
    window_->resize(static_cast<int>(size.width), static_cast<int>(size.height));
    return size;
}

void FloatingPanelWindow::moveTo(platform::Point bottomLeft) {
    frame_.origin = bottomLeft;
    if (window_ && place_) place_(*window_, frame_);
}

void FloatingPanelWindow::orderFront() {
    if (window_) window_->show();
}

void FloatingPanelWindow::orderOut() {
    if (window_) window_->hide();
}

}  // namespace zorvel
