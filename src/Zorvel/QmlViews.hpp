#pragma once

#include <QPoint>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <memory>

#include "Zorvel/DesignSystemQml.hpp"

class QQuickView;

namespace zorvel {

// The one QML engine of the app's windows, with the design system and the shell's views on its import path.
class QmlViews {
public:
    QmlViews();

    QQmlEngine& engine() { return engine_; }
    // The palette's appearance for every view of this engine.
    ThemeTokens& theme();
    // Where the views' links and "Show in Finder" buttons go.
    void setWorkspace(std::shared_ptr<platform::UrlOpener> urls, std::shared_ptr<platform::FileViewer> files);
    // A window showing one view of the shell's module ("StatusMenuView") with its first properties.
    std::unique_ptr<QQuickView> make(const QString& view, const QVariantMap& properties = {});
    // A window showing the QML file at `source` ("qrc:/zorvel/qml/ZorvelGallery/PanePage.qml").
    std::unique_ptr<QQuickView> makeFrom(const QUrl& source, const QVariantMap& properties = {});

private:
    QQmlEngine engine_;
};

}  // namespace zorvel
