#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

// What the About pane needs from outside the model: the problem-report window and the person's consent to
// sending reports. Either may be empty: then there is no report link, and sending counts as not allowed.
struct ReportHooks {
    std::function<void()> openReport;
    std::function<bool()> sendingAllowed;
};

// The About pane: the version, the vendor's links, the data folder, what leaves this Mac and when, and the
// welcome tour again. Main loop only.
class AboutPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(QString vendorHost READ vendorHost CONSTANT)
    Q_PROPERTY(QString vendorUrl READ vendorUrl CONSTANT)
    Q_PROPERTY(QString makerUrl READ makerUrl CONSTANT)
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)
    Q_PROPERTY(QString dataNote READ dataNote NOTIFY changed)
    Q_PROPERTY(QString updateCheckTiming READ updateCheckTiming NOTIFY changed)
    Q_PROPERTY(QString syncTiming READ syncTiming NOTIFY changed)
    Q_PROPERTY(QString reportTiming READ reportTiming NOTIFY changed)
    Q_PROPERTY(bool canOpenReport READ canOpenReport CONSTANT)

public:
    static constexpr const char* vendorAddress = "https://zorvel.tamblewick.com";
    static constexpr const char* makerAddress = "https://tamblewick.com";

    AboutPresenter(std::shared_ptr<AppModel> model, ReportHooks reports);

    // "v1.4 · build 87".
    QString versionLine() const;
    QString vendorHost() const { return "zorvel.tamblewick.com"; }
    QString vendorUrl() const { return vendorAddress; }
    QString makerUrl() const { return makerAddress; }
    QString dataFolder() const;
    QString dataNote() const;
    QString updateCheckTiming() const;
    QString syncTiming() const { return model_->settings().cloudSyncEnabled ? "on" : "off"; }
    QString reportTiming() const;
    bool canOpenReport() const { return static_cast<bool>(reports_.openReport); }

    // The pane came on screen: the consent may have changed in the report window.
    Q_INVOKABLE void appeared() { emit changed(); }
    Q_INVOKABLE void replayWelcomeTour();
    // The sync row's "General": the Settings window shows the General pane.
    Q_INVOKABLE void showGeneral();
    Q_INVOKABLE void openReport();

signals:
    void changed();

private:
    std::shared_ptr<AppModel> model_;
    ReportHooks reports_;
};

}  // namespace zorvel
