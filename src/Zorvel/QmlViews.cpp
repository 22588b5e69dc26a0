#include "Zorvel/QmlViews.hpp"

#include <QQuickView>

namespace zorvel {

QmlViews::QmlViews() {
    DesignSystemQml::registerTypes();
    engine_.addImportPath("qrc:/zorvel/qml");
}

ThemeTokens& QmlViews::theme() { return *ThemeTokens::of(engine_); }

std::unique_ptr<QQuickView> QmlViews::make(const QString& view, const QVariantMap& properties) {
    auto window = std::make_unique<QQuickView>(&engine_, nullptr);
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->setInitialProperties(properties);
    window->setSource(QUrl("qrc:/zorvel/qml/ZorvelShell/" + view + ".qml"));
    return window;
}

}  // namespace zorvel
