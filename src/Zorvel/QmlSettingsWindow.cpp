#include "Zorvel/QmlSettingsWindow.hpp"

#include <QQuickView>

#include "ZorvelUI/Appearance/StylePresenter.hpp"
#include "ZorvelUI/Design/StandardWindow.hpp"
#include "ZorvelUI/Layout/ArrangePresenter.hpp"
#include "ZorvelUI/Search/SearchPanePresenter.hpp"
#include "ZorvelUI/Settings/BackupPresenter.hpp"
#include "ZorvelUI/Settings/GeneralPresenter.hpp"
#include "ZorvelUI/Settings/ProfilesPresenter.hpp"
#include "ZorvelUI/Settings/SettingsPresenter.hpp"
#include "ZorvelUI/Settings/StoreProblemsPresenter.hpp"
#include "ZorvelUI/Settings/UpdatesPresenter.hpp"
#include "ZorvelUI/Spacing/SpacingPresenter.hpp"

namespace zorvel {

namespace {

QVariant object(QObject* presenter) { return QVariant::fromValue(presenter); }

QUrl fileUrl(const std::filesystem::path& path) { return QUrl::fromLocalFile(QString::fromStdString(path.string())); }

}  // namespace

QmlSettingsWindow::QmlSettingsWindow(QmlViews& views, SettingsWindowParts parts)
    : views_(views), parts_(std::move(parts)) {}

QmlSettingsWindow::~QmlSettingsWindow() = default;

void QmlSettingsWindow::make() {
    auto& model = parts_.model;
    root_ = SettingsPresenter::make(model, *parts_.loop);
    root_->onPaneShown = parts_.onPaneShown;
    general_ = std::make_unique<GeneralPresenter>(model);
    backup_ = BackupPresenter::make(model, *parts_.loop);
    profiles_ = std::make_unique<ProfilesPresenter>(model);
    problems_ = std::make_unique<StoreProblemsPresenter>(model);
    about_ = std::make_unique<AboutPresenter>(model, parts_.reports);
    updates_ = std::make_unique<UpdatesPresenter>(model);
    search_ = std::make_unique<SearchPanePresenter>(model);
    arrange_ = std::make_unique<ArrangePresenter>(model, *parts_.loop, parts_.menuBarColor);
    style_ = std::make_unique<StylePresenter>(model);
    spacing_ = SpacingPresenter::make(model, *parts_.loop);
    views_.provideItemImages(model);
    triggers_ = std::make_unique<TriggersPresenter>(model, parts_.triggers);

    window_ = views_.makeFrom(QUrl("qrc:/zorvel/qml/ZorvelSettings/SettingsView.qml"),
                              {{"root", object(root_.get())},
                               {"general", object(general_.get())},
                               {"backup", object(backup_.get())},
                               {"profiles", object(profiles_.get())},
                               {"problems", object(problems_.get())},
                               {"about", object(about_.get())},
                               {"updates", object(updates_.get())},
                               {"search", object(search_.get())},
                               {"arrange", object(arrange_.get())},
                               {"style", object(style_.get())},
                               {"spacing", object(spacing_.get())},
                               {"triggers", object(triggers_.get())},
                               {"controller", object(this)}});
    window_->setTitle("Zorvel");
    window_->setMinimumSize(QSize(minimumWidth, minimumHeight));
    connect(window_.get(), &QWindow::visibleChanged, this, &QmlSettingsWindow::visibilityChanged);
    connect(window_.get(), &QWindow::windowStateChanged, this, &QmlSettingsWindow::visibilityChanged);
}

void QmlSettingsWindow::show() {
    if (!window_) make();
    parts_.model->setSettingsOpen(true);
    auto window = views_.windows().of(*window_);
    if (!window->isVisible() && onPresent) onPresent(*window_);
    design::StandardWindow::present(window, platform::Size{standardWidth, standardHeight});
    if (parts_.activate) parts_.activate();
    visibilityChanged();
}

std::optional<std::string> QmlSettingsWindow::paneForUpdate() const {
    if (!onScreen()) return std::nullopt;
    return parts_.model->currentSettingsPane();
}

// A minimised Qt window still reports itself visible: its state says it is in the Dock.
bool QmlSettingsWindow::onScreen() const {
    return window_ && window_->isVisible() && !(window_->windowStates() & Qt::WindowMinimized);
}

void QmlSettingsWindow::visibilityChanged() {
    const bool now = onScreen();
    if (now == wasOnScreen_) return;
    wasOnScreen_ = now;
    parts_.model->setSettingsOpen(now);
    if (now)
        root_->shown();
    else
        root_->hidden();
}

void QmlSettingsWindow::close() {
    if (window_) window_->close();
}

platform::FilePanel QmlSettingsWindow::exportPanel() {
    platform::FilePanel panel;
    panel.kind = platform::FilePanel::Kind::save;
    panel.message = "Export your Zorvel setup";
    panel.fileName = "zorvel-settings.json";
    return panel;
}

platform::FilePanel QmlSettingsWindow::importPanel() {
    platform::FilePanel panel;
    panel.kind = platform::FilePanel::Kind::open;
    panel.message = "Import a Zorvel setup";
    return panel;
}

platform::FilePanel QmlSettingsWindow::applicationPanel(std::filesystem::path applications) {
    platform::FilePanel panel;
    panel.kind = platform::FilePanel::Kind::open;
    panel.directory = std::move(applications);
    panel.allowedExtensions = {"app"};
    return panel;
}

void QmlSettingsWindow::exportSetup() {
    if (!parts_.chooseFile) return;
    parts_.chooseFile(exportPanel(), [backup = std::weak_ptr(backup_)](std::filesystem::path file) {
        if (auto card = backup.lock()) card->exportTo(fileUrl(file));
    });
}

void QmlSettingsWindow::importSetup() {
    if (!parts_.chooseFile) return;
    parts_.chooseFile(importPanel(), [backup = std::weak_ptr(backup_)](std::filesystem::path file) {
        if (auto card = backup.lock()) card->chooseImport(fileUrl(file));
    });
}

}  // namespace zorvel
