#include "Zorvel/PlaceholderWindow.hpp"

#include <QQuickView>

namespace zorvel {

PlaceholderWindow::PlaceholderWindow(QmlViews& views, QString title, QSize size, Shown onShown)
    : views_(views), title_(std::move(title)), size_(size), onShown_(std::move(onShown)) {}

PlaceholderWindow::~PlaceholderWindow() = default;

void PlaceholderWindow::show() {
    if (!window_) {
        window_ = views_.make("EmptyWindowView", {{"title", title_}});
        window_->setTitle(title_);
        window_->resize(size_);
    }
    window_->show();
    window_->raise();
    window_->requestActivate();
    if (onShown_) onShown_(*window_);
}

void PlaceholderWindow::toggle() {
    if (window_ && window_->isVisible()) {
        window_->hide();
    } else {
        show();
    }
}

}  // namespace zorvel
