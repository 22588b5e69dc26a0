#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "ZorvelCore/LocalCalendar.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

// The About pane's Updates card: what the last check found, the offered version with its release notes and
// install button, and the three automatic-update switches, each usable only while the one before it is on.
// Main loop only.
class UpdatesPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY changed)
    Q_PROPERTY(QString statusNote READ statusNote NOTIFY changed)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY changed)
    Q_PROPERTY(bool offered READ offered NOTIFY changed)
    Q_PROPERTY(QString offerTitle READ offerTitle NOTIFY changed)
    Q_PROPERTY(QString offerNote READ offerNote NOTIFY changed)
    Q_PROPERTY(QString installTitle READ installTitle NOTIFY changed)
    Q_PROPERTY(bool canInstall READ canInstall NOTIFY changed)
    Q_PROPERTY(QString releaseNotesUrl READ releaseNotesUrl NOTIFY changed)
    Q_PROPERTY(bool showsPreferences READ showsPreferences NOTIFY changed)
    Q_PROPERTY(bool checksAutomatically READ checksAutomatically NOTIFY changed)
    Q_PROPERTY(bool downloadsAutomatically READ downloadsAutomatically NOTIFY changed)
    Q_PROPERTY(bool installsAutomatically READ installsAutomatically NOTIFY changed)
    Q_PROPERTY(QString downloadsNote READ downloadsNote NOTIFY changed)
    Q_PROPERTY(QString installsNote READ installsNote NOTIFY changed)

public:
    // Where the release notes of each version live.
    static constexpr const char* releaseNotesBase = "https://zorvel.tamblewick.com/release-notes/Zorvel-";

    // Days and times in `calendar`: the person's own, unless a test says.
    explicit UpdatesPresenter(std::shared_ptr<AppModel> model, LocalCalendar calendar = LocalCalendar::current());

    QString statusSymbol() const;
    QString statusTitle() const;
    // Empty for none.
    QString statusNote() const;
    bool canCheck() const { return status().canUpdate && !status().checking; }
    bool offered() const { return status().availability.kind == UpdateAvailability::Kind::available; }
    QString offerTitle() const;
    QString offerNote() const;
    QString installTitle() const;
    bool canInstall() const { return status().canUpdate; }
    // The offered version's release notes; empty when the version is not one an address can carry as it is.
    QString releaseNotesUrl() const;
    // The preferences exist only while an updater does.
    bool showsPreferences() const { return model_->automaticUpdateChecks().has_value(); }
    bool checksAutomatically() const { return model_->automaticUpdateChecks().value_or(false); }
    bool downloadsAutomatically() const { return model_->settings().downloadUpdatesAutomatically; }
    bool installsAutomatically() const;
    QString downloadsNote() const;
    QString installsNote() const;

    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void install();
    Q_INVOKABLE void setChecksAutomatically(bool on);
    Q_INVOKABLE void setDownloadsAutomatically(bool on);
    Q_INVOKABLE void setInstallsAutomatically(bool on);

signals:
    void changed();

private:
    const UpdateStatus& status() const { return model_->updateStatus(); }
    QString runningVersion() const;
    QString lastCheck() const;

    std::shared_ptr<AppModel> model_;
    LocalCalendar calendar_;
};

}  // namespace zorvel
