#pragma once

#include <QPoint>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <memory>

#include "Zorvel/DesignSystemQml.hpp"
#include "Zorvel/QtWindows.hpp"
#include "Zorvel/ZorvelTaskWindow.hpp"

class QQuickView;

namespace zorvel {

class AppModel;

// The one QML engine of the app's windows, with the design system and the shell's views on its import path.
// The engine and its modules are made with the first view, so a start that shows none pays nothing for them;
// the palette's appearance and the workspace are there before it.
class QmlViews {
public:
    QmlViews();
    ~QmlViews();
    QmlViews(const QmlViews&) = delete;
    QmlViews& operator=(const QmlViews&) = delete;

    // Made on the first ask.
    QQmlEngine& engine();
    // The pictures of the model's items ("image://zorvel-items/..."), for every view that shows items; the first
    // model given is the one they come from.
    void provideItemImages(std::weak_ptr<AppModel> model);
    bool hasEngine() const { return engine_ != nullptr; }
    // The palette's appearance for every view of this engine.
    ThemeTokens& theme() { return theme_; }
    // Where the views' links and "Show in Finder" buttons go, and the data folder whose setup files they reveal.
    void setWorkspace(std::shared_ptr<platform::UrlOpener> urls, std::shared_ptr<platform::FileViewer> files,
                      std::filesystem::path dataFolder);
    // The platform's view of the windows of these views; they centre on the main display it is given.
    QtWindows& windows() { return windows_; }
    // Where one view of the shell's module ("StatusMenuView") is.
    static QUrl shellView(const QString& view);
    // A window showing one view of the shell's module with its first properties.
    std::unique_ptr<QQuickView> make(const QString& view, const QVariantMap& properties = {});
    // A window showing the QML file at `source` ("qrc:/zorvel/qml/ZorvelGallery/PanePage.qml").
    std::unique_ptr<QQuickView> makeFrom(const QUrl& source, const QVariantMap& properties = {});
    // A task window titled `title` showing the QML file at `source`.
    std::unique_ptr<ZorvelTaskWindow> makeTaskWindow(const QString& title, const QUrl& source,
                                                     const QVariantMap& properties, ZorvelTaskWindow::Style style);

private:
    void load(QQuickView& window, const QUrl& source, const QVariantMap& properties);

    // Before the engine, which uses them to its end.
    ThemeTokens theme_;
    ZorvelWorkspace workspace_;
    std::unique_ptr<QQmlEngine> engine_;
    QtWindows windows_;
};

}  // namespace zorvel
