#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/MainLoop.hpp"
#include "Runtime/TaskSlot.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Settings/SettingsPane.hpp"

namespace zorvel {

// The Settings window's root: which pane shows, the rail, the guide strip and the guide card. It switches
// panes on a rail click, a settings link opened inside the window or a pane the app asks for (the model's
// pending pane), tells the model (and whoever else listens) which pane is on screen, and opens each pane's
// guide 0.35 s after its first visit, or once the welcome tour has gone. Main loop only.
class SettingsPresenter final : public QObject, public std::enable_shared_from_this<SettingsPresenter> {
    Q_OBJECT
    Q_PROPERTY(QString pane READ pane NOTIFY paneChanged)
    Q_PROPERTY(int paneNumber READ paneNumber NOTIFY paneChanged)
    Q_PROPERTY(QString blurb READ blurb NOTIFY paneChanged)
    Q_PROPERTY(QVariantList rail READ rail CONSTANT)
    Q_PROPERTY(int paneCount READ paneCount CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(QString guidePane READ guidePane NOTIFY guideChanged)
    Q_PROPERTY(QVariantMap guide READ guide NOTIFY guideChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

public:
    static constexpr rt::Duration firstVisitDelay = rt::milliseconds(350);

    static std::shared_ptr<SettingsPresenter> make(std::shared_ptr<AppModel> model, rt::MainLoop& loop);

    QString pane() const;
    int paneNumber() const { return SettingsPanes::number(pane_); }
    QString blurb() const;
    // One entry per pane in the rail's order: {pane, title, symbol}.
    QVariantList rail() const;
    int paneCount() const { return static_cast<int>(SettingsPanes::count); }
    // "v1.4 · build 87".
    QString versionLine() const;
    // The pane whose guide card is up; empty while none is.
    QString guidePane() const;
    // The card's content: {pane, title, symbol, steps: [{symbol, title, text}]}; empty while no card is up.
    QVariantMap guide() const;
    // The window takes no input while an import runs.
    bool enabled() const { return !model_->isImporting(); }

    SettingsPane currentPane() const { return pane_; }
    std::optional<SettingsPane> currentGuide() const { return guidePane_; }

    // Hears the raw value of each pane that comes on screen (the update resume keeps the last one).
    std::function<void(const std::string&)> onPaneShown;

    // The window came on screen, or went away (a first visit's wait ends with it).
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    // A rail row: the pane of that raw value.
    Q_INVOKABLE void choose(const QString& pane);
    // A link opened inside the window. True when it switched the pane; otherwise it is the system's to open.
    Q_INVOKABLE bool handleLink(const QString& url);
    // The strip's "How this page works" (Command-?): the card of the pane on screen, seen before or not.
    Q_INVOKABLE void openGuide();
    // The card's Done (or Escape): the guide counts as seen and the card goes.
    Q_INVOKABLE void guideDone();

signals:
    void paneChanged();
    void guideChanged();
    void enabledChanged();

private:
    SettingsPresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop);

    void setPane(SettingsPane pane);
    void setGuidePane(std::optional<SettingsPane> pane);
    void consumePendingPane();
    void dismissStaleGuide();
    void mirrorPane();
    void presentGuideIfFirstVisit();
    void openFirstVisitGuide(SettingsPane pane);

    std::shared_ptr<AppModel> model_;
    rt::MainLoop& loop_;
    SettingsPane pane_ = SettingsPane::general;
    std::optional<SettingsPane> guidePane_;
    rt::TaskSlot firstVisitWait_;
    bool shownNow_ = false;
};

}  // namespace zorvel
