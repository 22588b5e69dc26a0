#include "Zorvel/QmlSecondaryBarPanel.hpp"

#include <QQuickItem>
#include <QQuickView>

#include <cmath>

namespace zorvel {

QmlSecondaryBarPanel::QmlSecondaryBarPanel(QmlViews& views, Place place) : views_(views), place_(std::move(place)) {}

QmlSecondaryBarPanel::~QmlSecondaryBarPanel() = default;

platform::Size QmlSecondaryBarPanel::setContent(SecondaryBarContent& content) {
    if (!window_) {
        window_ = views_.make("SecondaryBarView", {{"content", QVariant::fromValue<QObject*>(&content)}});
        window_->setTitle("Secondary Bar");
        window_->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus);
        window_->setColor(Qt::transparent);
    } else if (auto* root = window_->rootObject()) {
        root->setProperty("content", QVariant::fromValue<QObject*>(&content));
    }
    platform::Size size;
    if (auto* root = window_->rootObject())
        size = {std::ceil(root->implicitWidth()), std::ceil(root->implicitHeight())};
    frame_.size = size;
    window_->resize(static_cast<int>(size.width), static_cast<int>(size.height));
    return size;
}

void QmlSecondaryBarPanel::moveTo(platform::Point bottomLeft) {
    frame_.origin = bottomLeft;
    if (window_ && place_) place_(*window_, frame_);
}

void QmlSecondaryBarPanel::orderFront() {
    if (window_) window_->show();
}

void QmlSecondaryBarPanel::orderOut() {
    if (window_) window_->hide();
}

}  // namespace zorvel
