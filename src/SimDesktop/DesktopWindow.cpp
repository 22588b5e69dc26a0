#include "SimDesktop/DesktopWindow.hpp"

#include <QQuickItem>
#include <QQuickView>

#include "SimDesktop/SimDisplayItem.hpp"

namespace simdesktop {

DesktopWindow::DesktopWindow(QQmlEngine& engine, DesktopServices services)
    : services_(std::move(services)), controller_(std::make_unique<DesktopController>(services_)) {
    qmlRegisterType<SimDisplayItem>("SimDesktop.Display", 1, 0, "SimDisplay");
    engine.addImportPath("qrc:/zorvel/qml");
    window_ = std::make_unique<QQuickView>(&engine, nullptr);
    window_->setTitle("Zorvel on a simulated Mac");
    window_->setResizeMode(QQuickView::SizeRootObjectToView);
    window_->setInitialProperties({{"controller", QVariant::fromValue(controller_.get())}});
    window_->setSource(QUrl("qrc:/zorvel/qml/SimDesktop/Desktop.qml"));
    if (auto* root = window_->rootObject()) {
        display_ = root->findChild<SimDisplayItem*>("display");
        if (display_) display_->setServices(services_);
        window_->resize(root->implicitWidth(), root->implicitHeight());
    }
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::show() { window_->show(); }

QPoint DesktopWindow::screenPoint(platform::Point global) const {
    if (!display_) return window_->position();
    auto local = display_->mapToScene(display_->fromGlobal(global));
    return window_->mapToGlobal(local.toPoint());
}

}  // namespace simdesktop
