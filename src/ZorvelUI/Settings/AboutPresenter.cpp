#include "ZorvelUI/Settings/AboutPresenter.hpp"

#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

using qtvalues::text;

AboutPresenter::AboutPresenter(std::shared_ptr<AppModel> model, ReportHooks reports)
    : model_(std::move(model)), reports_(std::move(reports)) {
    connect(model_.get(), &AppModel::settingsChanged, this, &AboutPresenter::changed);
    connect(model_.get(), &AppModel::automaticUpdateChecksChanged, this, &AboutPresenter::changed);
}

QString AboutPresenter::versionLine() const { return text(model_->versionLine()); }

QString AboutPresenter::dataFolder() const { return text(model_->dataFolder().string()); }

QString AboutPresenter::dataNote() const {
    QString note = "One file each for your layout, settings, profiles, and rules, with backups beside them.";
    if (model_->settings().cloudSyncEnabled) note += " Also synced through iCloud.";
    return note;
}

QString AboutPresenter::updateCheckTiming() const {
    const auto checks = model_->automaticUpdateChecks();
    if (!checks) return "not from this copy";
    return *checks ? "once a day" : "when you press Check Now";
}

QString AboutPresenter::reportTiming() const {
    return reports_.sendingAllowed && reports_.sendingAllowed() ? "when you press Send" : "off";
}

void AboutPresenter::replayWelcomeTour() {
    if (model_->onReplayOnboarding) model_->onReplayOnboarding();
}

void AboutPresenter::showGeneral() { model_->setPendingSettingsPane("general"); }

void AboutPresenter::openReport() {
    if (reports_.openReport) reports_.openReport();
}

}  // namespace zorvel
