#include "Zorvel/QmlUpdateWindow.hpp"

#include <QEvent>
#include <QQuickView>

#include "Zorvel/StyledRunsText.hpp"

namespace zorvel {

QmlUpdateWindow::QmlUpdateWindow(QmlViews& views, UpdateSession& session, UpdateWindowOptions options)
    : views_(views), session_(session), options_(std::move(options)), model_(session_, options_.view) {}

QmlUpdateWindow::~QmlUpdateWindow() = default;

bool QmlUpdateWindow::isVisible() const { return window_ && window_->isVisible(); }

void QmlUpdateWindow::make() {
    StyledRunsText::registerType();
    window_ = views_.make("UpdateView", {{"update", QVariant::fromValue(static_cast<QObject*>(&model_))}});
    window_->setTitle("Zorvel Update");
    window_->setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window_->setMinimumSize(QSize(width, height));
    window_->setMaximumSize(QSize(width, height));
    window_->installEventFilter(this);
}

void QmlUpdateWindow::show() {
    if (!window_) make();
    if (!window_->isVisible()) {
        window_->resize(width, height);
        options_.place(*window_);
        window_->show();
    }
    window_->raise();
    window_->requestActivate();
    options_.activate();
}

void QmlUpdateWindow::close() {
    if (window_) window_->hide();
}

bool QmlUpdateWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.get() && event->type() == QEvent::Close) {
        // The session decides; the window stays unless the driver closes it.
        event->ignore();
        session_.requestClose();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zorvel
