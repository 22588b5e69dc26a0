#include "Zorvel/QmlViews.hpp"

#include <QQuickView>

#include "Zorvel/AccessibleItems.hpp"
#include "Zorvel/ItemImageProvider.hpp"
#include "Zorvel/SymbolDrawingProvider.hpp"

namespace zorvel {

QmlViews::QmlViews() = default;

QmlViews::~QmlViews() = default;

QQmlEngine& QmlViews::engine() {
    if (!engine_) {
        installAccessibleItems();
        engine_ = std::make_unique<QQmlEngine>();
        DesignSystemQml::provide(*engine_, theme_, workspace_);
        engine_->addImportPath("qrc:/zorvel/qml");
        engine_->addImageProvider(SymbolDrawingProvider::name, new SymbolDrawingProvider);
    }
    return *engine_;
}

void QmlViews::provideItemImages(std::weak_ptr<AppModel> model) {
    if (!engine().imageProvider(ItemImageProvider::name))
        engine().addImageProvider(ItemImageProvider::name, new ItemImageProvider(std::move(model)));
}

void QmlViews::setWorkspace(std::shared_ptr<platform::UrlOpener> urls, std::shared_ptr<platform::FileViewer> files,
                            std::filesystem::path dataFolder) {
    workspace_.setServices(std::move(urls), std::move(files), std::move(dataFolder));
}

QUrl QmlViews::shellView(const QString& view) { return QUrl("qrc:/zorvel/qml/ZorvelShell/" + view + ".qml"); }

std::unique_ptr<QQuickView> QmlViews::make(const QString& view, const QVariantMap& properties) {
    return makeFrom(shellView(view), properties);
}

std::unique_ptr<QQuickView> QmlViews::makeFrom(const QUrl& source, const QVariantMap& properties) {
    auto window = std::make_unique<QQuickView>(&engine(), nullptr);
    load(*window, source, properties);
    return window;
}

std::unique_ptr<ZorvelTaskWindow> QmlViews::makeTaskWindow(const QString& title, const QUrl& source,
                                                           const QVariantMap& properties, ZorvelTaskWindow::Style style) {
    auto window = std::make_unique<ZorvelTaskWindow>(&engine(), style);
    window->setTitle(title);
    load(*window, source, properties);
    return window;
}

void QmlViews::load(QQuickView& window, const QUrl& source, const QVariantMap& properties) {
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setInitialProperties(properties);
    window.setSource(source);
}

}  // namespace zorvel
