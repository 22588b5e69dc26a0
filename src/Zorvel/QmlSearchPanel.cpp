#include "Zorvel/QmlSearchPanel.hpp"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>


namespace zorvel {

QmlSearchPanel::QmlSearchPanel(QmlViews& views, Parts parts) : views_(views), parts_(std::move(parts)) {}

QmlSearchPanel::~QmlSearchPanel() = default;

void QmlSearchPanel::make() {
    presenter_ = std::make_unique<SearchPanelPresenter>(
        parts_.model, SearchPanelPresenter::Actions{.activate = [this](const MenuBarItem& item) { open(item); },
                                                    .escape = [this] { hide(); },
                                                    .barColour = parts_.barColour});
    views_.provideItemImages(parts_.model);
    window_ = views_.make("SearchPanelView", {{"presenter", QVariant::fromValue<QObject*>(presenter_.get())}});
    window_->setTitle("Search Menu Bar Items");
    window_->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window_->setColor(Qt::transparent);
    // Losing the keyboard hides the panel, to another window of the app too: a window it stands above counts
    // as one that has the keyboard, so the window that has it is asked.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (!window_ || !window_->isVisible()) return;
        if (focused == window_.get())
            wasKey_ = true;
        else if (wasKey_)
            hide();
    });
    // So does the app going to the background.
    if (parts_.application) resigned_ = parts_.application->onResignActive([this] { hide(); });
}

void QmlSearchPanel::show() {
    if (parts_.model.expired()) return;
    if (!window_) make();
    presenter_->reset();
    wasKey_ = QGuiApplication::focusWindow() == window_.get();
    window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
    window_->resize(width, height);
    if (parts_.place) parts_.place(*window_);
    window_->show();
    window_->raise();
    window_->requestActivate();
    if (parts_.application) parts_.application->activate();
    if (auto* root = window_->rootObject()) QMetaObject::invokeMethod(root, "appeared");
}

void QmlSearchPanel::toggle() {
    if (window_ && window_->isVisible()) {
        hide();
    } else {
        show();
    }
}

void QmlSearchPanel::hide() {
    if (window_) window_->hide();
}

void QmlSearchPanel::open(const MenuBarItem& item) {
    hide();
    if (auto model = parts_.model.lock()) model->activate(item.id, ClickKind::left);
}

}  // namespace zorvel
