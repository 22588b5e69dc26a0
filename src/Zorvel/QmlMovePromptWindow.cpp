#include "Zorvel/QmlMovePromptWindow.hpp"

#include <QQuickItem>
#include <QQuickView>

#include "ZorvelUI/Design/StandardWindow.hpp"

namespace zorvel {

QmlMovePromptWindow::QmlMovePromptWindow(QmlViews& views, MoveView view, QString shownPath)
    : views_(views), view_(std::move(view)) {
    if (shownPath.isEmpty()) shownPath = QString::fromStdString(view_.source.string());
    window_ = views.makeTaskWindow("Move Zorvel", QmlViews::shellView("MovePromptView"),
                                   {{"sourceFolder", QString::fromStdString(view_.sourceFolder)},
                                    {"sourcePath", shownPath},
                                    {"message", QString::fromStdString(view_.message())},
                                    {"controller", QVariant::fromValue(static_cast<QObject*>(this))}},
                                   {.minimizable = false, .closable = false});
    window_->setResizeMode(QQuickView::SizeViewToRootObject);
    window_->setFlags(window_->flags() | Qt::WindowStaysOnTopHint);
}

QmlMovePromptWindow::~QmlMovePromptWindow() = default;

void QmlMovePromptWindow::present() { design::StandardWindow::present(views_.windows().of(*window_)); }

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
