#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

// The General pane's preferences: what each row shows, its note, and the model operation a change calls.
// The login item's switch shows the system's status, read when the pane appears and after each change.
// Main loop only.
class GeneralPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant savedAt READ savedAt NOTIFY changed)
    // Where Zorvel Lives
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY changed)
    Q_PROPERTY(QString launchAtLoginNote READ launchAtLoginNote NOTIFY changed)
    Q_PROPERTY(bool loginItemNeedsApproval READ loginItemNeedsApproval NOTIFY changed)
    Q_PROPERTY(bool showInDock READ showInDock NOTIFY changed)
    Q_PROPERTY(QString dockNote READ dockNote NOTIFY changed)
    Q_PROPERTY(bool hideIcon READ hideIcon NOTIFY changed)
    Q_PROPERTY(QString hideIconNote READ hideIconNote NOTIFY changed)
    // Appearance, Icon Click, Layout Mode
    Q_PROPERTY(QString windowTheme READ windowTheme NOTIFY changed)
    Q_PROPERTY(QString themeNote READ themeNote NOTIFY changed)
    Q_PROPERTY(bool iconClickOpensMenu READ iconClickOpensMenu NOTIFY changed)
    Q_PROPERTY(QString rightClickNote READ rightClickNote NOTIFY changed)
    Q_PROPERTY(bool liveLayout READ liveLayout NOTIFY changed)
    Q_PROPERTY(QString layoutNote READ layoutNote NOTIFY changed)
    // Reveal
    Q_PROPERTY(bool secondaryBar READ secondaryBar NOTIFY changed)
    Q_PROPERTY(double autoRehide READ autoRehide NOTIFY changed)
    Q_PROPERTY(QString autoRehideReadout READ autoRehideReadout NOTIFY changed)
    Q_PROPERTY(bool revealOnHover READ revealOnHover NOTIFY changed)
    Q_PROPERTY(bool revealOnScroll READ revealOnScroll NOTIFY changed)
    Q_PROPERTY(QVariant revealShortcut READ revealShortcut NOTIFY changed)
    Q_PROPERTY(QString revealShortcutProblem READ revealShortcutProblem NOTIFY changed)
    // Sync
    Q_PROPERTY(bool cloudSync READ cloudSync NOTIFY changed)
    Q_PROPERTY(bool cloudSyncSwitchEnabled READ cloudSyncSwitchEnabled NOTIFY changed)
    Q_PROPERTY(QString cloudSyncNote READ cloudSyncNote NOTIFY changed)
    Q_PROPERTY(QString syncStatus READ syncStatus NOTIFY changed)
    Q_PROPERTY(bool syncStatusWarns READ syncStatusWarns NOTIFY changed)

public:
    static constexpr double sliderEnd = 30;

    explicit GeneralPresenter(std::shared_ptr<AppModel> model);

    QVariant savedAt() const;
    bool launchAtLogin() const { return launchAtLogin_; }
    QString launchAtLoginNote() const;
    bool loginItemNeedsApproval() const { return model_->launchAtLoginNeedsApproval(); }
    bool showInDock() const { return settings().showInDockAndSwitcher; }
    QString dockNote() const;
    bool hideIcon() const { return settings().hideZorvelIcon; }
    QString hideIconNote() const;
    QString windowTheme() const;
    QString themeNote() const;
    bool iconClickOpensMenu() const { return settings().iconClickOpensMenu; }
    QString rightClickNote() const;
    bool liveLayout() const { return settings().liveLayout; }
    QString layoutNote() const;
    bool secondaryBar() const { return settings().secondaryBarEnabled; }
    // Where the slider stands: a stored value past its end leaves it at the end.
    double autoRehide() const;
    // "Never" at 0, else the whole seconds: "12s".
    QString autoRehideReadout() const;
    bool revealOnHover() const { return settings().revealOnHover; }
    bool revealOnScroll() const { return settings().revealOnScroll; }
    QVariant revealShortcut() const;
    QString revealShortcutProblem() const;
    bool cloudSync() const { return settings().cloudSyncEnabled; }
    // Usable while iCloud is, and while sync is on, so that it can always be turned off.
    bool cloudSyncSwitchEnabled() const;
    QString cloudSyncNote() const;
    // The last sync message under the switch; empty while there is none or sync is off.
    QString syncStatus() const;
    bool syncStatusWarns() const;

    // The pane came on screen.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void setLaunchAtLogin(bool on);
    Q_INVOKABLE void openLoginItems();
    Q_INVOKABLE void setShowInDock(bool show);
    Q_INVOKABLE void setHideIcon(bool hide);
    Q_INVOKABLE void setWindowTheme(const QString& theme);
    Q_INVOKABLE void setIconClickOpensMenu(bool opensMenu);
    Q_INVOKABLE void setLiveLayout(bool live);
    Q_INVOKABLE void sortMyBar();
    Q_INVOKABLE void setSecondaryBar(bool on);
    Q_INVOKABLE void setAutoRehide(double seconds);
    Q_INVOKABLE void setRevealOnHover(bool on);
    Q_INVOKABLE void setRevealOnScroll(bool on);
    // What the recorder asks before it takes a combination: the sentence that refuses it, or "".
    Q_INVOKABLE QString revealShortcutRefusal(const QVariant& shortcut) const;
    Q_INVOKABLE void recordRevealShortcut(const QVariant& shortcut);
    Q_INVOKABLE void setCloudSync(bool on);

signals:
    void changed();

private:
    const Settings& settings() const { return model_->settings(); }

    std::shared_ptr<AppModel> model_;
    bool launchAtLogin_ = false;
};

}  // namespace zorvel
