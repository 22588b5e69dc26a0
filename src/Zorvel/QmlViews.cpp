#include "Zorvel/QmlViews.hpp"

#include <QQuickView>

namespace zorvel {

QmlViews::QmlViews() {
    DesignSystemQml::registerTypes();
    engine_.addImportPath("qrc:/zorvel/qml");
}

ThemeTokens& QmlViews::theme() { return *ThemeTokens::of(engine_); }

void QmlViews::setWorkspace(std::shared_ptr<platform::UrlOpener> urls, std::shared_ptr<platform::FileViewer> files) {
    ZorvelWorkspace::of(engine_)->setServices(std::move(urls), std::move(files));
}

std::unique_ptr<QQuickView> QmlViews::make(const QString& view, const QVariantMap& properties) {
    return makeFrom(QUrl("qrc:/zorvel/qml/ZorvelShell/" + view + ".qml"), properties);
}

std::unique_ptr<QQuickView> QmlViews::makeFrom(const QUrl& source, const QVariantMap& properties) {
    auto window = std::make_unique<QQuickView>(&engine_, nullptr);
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->setInitialProperties(properties);
    window->setSource(source);
    return window;
}

}  // namespace zorvel
