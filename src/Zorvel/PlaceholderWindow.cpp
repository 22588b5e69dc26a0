#include "Zorvel/PlaceholderWindow.hpp"

#include <QQuickView>

#include "ZorvelUI/Design/StandardWindow.hpp"

namespace zorvel {

PlaceholderWindow::PlaceholderWindow(QmlViews& views, QString title, QSize size, Shown onShown)
    : views_(views), title_(std::move(title)), size_(size), onShown_(std::move(onShown)) {}

PlaceholderWindow::~PlaceholderWindow() = default;

void PlaceholderWindow::show() {
    if (!window_) {
        window_ = views_.make("EmptyWindowView", {{"title", title_}});
        window_->setTitle(title_);
    }
    design::StandardWindow::present(views_.windows().of(*window_), platform::Size{double(size_.width()), double(size_.height())});
    if (onShown_) onShown_(*window_);
}

void PlaceholderWindow::toggle() {
    if (window_ && window_->isVisible()) {
        window_->hide();
    } else {
        show();
    }
}

void PlaceholderWindow::hide() {
    if (window_) window_->hide();
}

}  // namespace zorvel
