#include "Zorvel/QmlOnboardingWindow.hpp"

#include <QQuickView>

#include "ZorvelUI/Design/StandardWindow.hpp"
#include "ZorvelUI/Settings/WelcomePresenter.hpp"

namespace zorvel {

QmlOnboardingWindow::QmlOnboardingWindow(QmlViews& views, std::weak_ptr<AppModel> model, rt::MainLoop& loop,
                                         std::shared_ptr<platform::Accessibility> accessibility)
    : views_(views), model_(std::move(model)), loop_(loop), accessibility_(std::move(accessibility)) {}

QmlOnboardingWindow::~QmlOnboardingWindow() = default;

void QmlOnboardingWindow::show() {
    auto model = model_.lock();
    if (!model) return;
    if (!window_) {
        presenter_ = WelcomePresenter::make(model, loop_, accessibility_, [this](bool openLayout) {
            // Let the click that got here finish before its window goes.
            QMetaObject::invokeMethod(this, [this, openLayout] { finished(openLayout); }, Qt::QueuedConnection);
        });
        window_ = views_.makeFrom(QUrl("qrc:/zorvel/qml/ZorvelSettings/WelcomeView.qml"),
                                  {{"presenter", QVariant::fromValue(static_cast<QObject*>(presenter_.get()))},
                                   {"controller", QVariant::fromValue(static_cast<QObject*>(this))}});
        window_->setTitle("Welcome to Zorvel");
        window_->setResizeMode(QQuickView::SizeViewToRootObject);
        window_->setMinimumSize(QSize(width, height));
        window_->setMaximumSize(QSize(width, height));
        connect(window_.get(), &QWindow::visibleChanged, this, &QmlOnboardingWindow::visibilityChanged);
        connect(window_.get(), &QWindow::windowStateChanged, this, &QmlOnboardingWindow::visibilityChanged);
    }
    auto window = views_.windows().of(*window_);
    if (!window->isVisible() && onPresent) onPresent(*window_);
    if (activate) activate();
    design::StandardWindow::present(window, platform::Size{width, height});
}

void QmlOnboardingWindow::close() {
    if (window_) window_->close();
}

void QmlOnboardingWindow::visibilityChanged() {
    if (!presenter_) return;
    if (window_->isVisible() && !(window_->windowStates() & Qt::WindowMinimized))
        presenter_->shown();
    else
        presenter_->hidden();
}

void QmlOnboardingWindow::finished(bool openLayout) {
    if (window_) window_->close();
    window_.reset();
    presenter_.reset();
    auto model = model_.lock();
    if (!openLayout || !onFinished_ || !model) return;
    model->setPendingSettingsPane("arrange");
    onFinished_();
}

}  // namespace zorvel
