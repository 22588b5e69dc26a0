#pragma once

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/FilePanels.hpp"
#include "Runtime/MainLoop.hpp"
#include "Zorvel/QmlViews.hpp"
#include "Zorvel/ShellWindows.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Design/MenuBarColor.hpp"
#include "ZorvelUI/Settings/AboutPresenter.hpp"
#include "ZorvelUI/Triggers/TriggersPresenter.hpp"

class QQuickView;

namespace zorvel {

class SettingsPresenter;
class GeneralPresenter;
class BackupPresenter;
class ProfilesPresenter;
class StoreProblemsPresenter;
class UpdatesPresenter;
class SearchPanePresenter;
class ArrangePresenter;
class StylePresenter;
class SpacingPresenter;

// What the Settings window is made with.
struct SettingsWindowParts {
    std::shared_ptr<AppModel> model;
    rt::MainLoop* loop = nullptr;
    ReportHooks reports;
    // Hears the raw value of each pane that comes on screen (the update resume keeps the last one).
    std::function<void(const std::string&)> onPaneShown;
    // Brings the app in front of the others, so that Settings comes forward while another app is active.
    std::function<void()> activate;
    // Runs the save or open panel for the setup file; `chosen` hears the file picked, a cancel calls nothing.
    std::function<void(const platform::FilePanel& panel, std::function<void(std::filesystem::path)> chosen)>
        chooseFile;
    // What the Triggers pane asks of the Mac beyond the model: the app's activation, the application panel.
    TriggersPaneServices triggers;
    // The bar's colour over the desktop picture, for the layout lanes; none: they take the greys.
    std::shared_ptr<design::MenuBarColor> menuBarColor;
};

// The one Settings window: made on the first show() and kept until the process ends, so a later show()
// brings back the same pane. While it is on screen and not minimised, the model's Settings count as open.
class QmlSettingsWindow final : public QObject, public SettingsWindowController {
    Q_OBJECT

public:
    static constexpr int standardWidth = 980, standardHeight = 700;
    static constexpr int minimumWidth = 900, minimumHeight = 620;
    // The panels that Export… and Import… run.
    static platform::FilePanel exportPanel();
    static platform::FilePanel importPanel();
    // The Triggers pane's "Other App…": one application bundle, starting in the Mac's Applications folder.
    static platform::FilePanel applicationPanel(std::filesystem::path applications);

    QmlSettingsWindow(QmlViews& views, SettingsWindowParts parts);
    ~QmlSettingsWindow() override;

    void show() override;
    // Hears the window each time it is about to come on screen from hidden (the desktop lists it among the
    // Mac's windows); it then comes forward the standard way, centred on the main display.
    std::function<void(QQuickView&)> onPresent;
    std::optional<std::string> paneForUpdate() const override;

    // Null before the first show().
    QQuickView* window() const { return window_.get(); }
    SettingsPresenter* root() const { return root_.get(); }
    TriggersPresenter* triggers() const { return triggers_.get(); }

    // What the view asks of its window.
    Q_INVOKABLE void close();
    Q_INVOKABLE void exportSetup();
    Q_INVOKABLE void importSetup();

private:
    void make();
    bool onScreen() const;
    void visibilityChanged();

    QmlViews& views_;
    SettingsWindowParts parts_;
    std::shared_ptr<SettingsPresenter> root_;
    std::unique_ptr<GeneralPresenter> general_;
    std::shared_ptr<BackupPresenter> backup_;
    std::unique_ptr<ProfilesPresenter> profiles_;
    std::unique_ptr<StoreProblemsPresenter> problems_;
    std::unique_ptr<AboutPresenter> about_;
    std::unique_ptr<UpdatesPresenter> updates_;
    std::unique_ptr<SearchPanePresenter> search_;
    std::unique_ptr<ArrangePresenter> arrange_;
    std::unique_ptr<StylePresenter> style_;
    std::shared_ptr<SpacingPresenter> spacing_;
    std::unique_ptr<TriggersPresenter> triggers_;
    std::unique_ptr<QQuickView> window_;
    bool wasOnScreen_ = false;
};

}  // namespace zorvel
