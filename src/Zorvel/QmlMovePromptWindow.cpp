#include "Zorvel/QmlMovePromptWindow.hpp"

#include <QQuickItem>
#include <QQuickView>

namespace zorvel {

QmlMovePromptWindow::QmlMovePromptWindow(QmlViews& views, MoveView view) : view_(std::move(view)) {
    window_ = views.make("MovePromptView", {{"sourceFolder", QString::fromStdString(view_.sourceFolder)},
                                            {"sourcePath", QString::fromStdString(view_.source.string())},
                                            {"message", QString::fromStdString(view_.message())}});
    window_->setTitle("Move Zorvel");
    window_->setResizeMode(QQuickView::SizeViewToRootObject);
    window_->setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    if (auto* root = window_->rootObject()) {
        connect(root, SIGNAL(move()), this, SLOT(move()));
        connect(root, SIGNAL(later()), this, SLOT(later()));
        connect(root, SIGNAL(reveal()), this, SLOT(reveal()));
    }
}

QmlMovePromptWindow::~QmlMovePromptWindow() = default;

void QmlMovePromptWindow::present() {
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void QmlMovePromptWindow::close() { window_->hide(); }

void QmlMovePromptWindow::move() {
    QPointer<QQuickItem> root = window_->rootObject();
    view_.move([root](std::string message) {
        if (!root) return;
        root->setProperty("error", QString::fromStdString(message));
        root->setProperty("moving", false);
    });
}

void QmlMovePromptWindow::later() {
    // The controller closes and forgets this window; let the click that got here finish first.
    QMetaObject::invokeMethod(this, [later = view_.later] { later(); }, Qt::QueuedConnection);
}

void QmlMovePromptWindow::reveal() { view_.reveal(); }

}  // namespace zorvel
