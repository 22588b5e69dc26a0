#include "ZorvelUI/Settings/UpdatesPresenter.hpp"

#include <algorithm>

#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

using qtvalues::text;
using Kind = UpdateAvailability::Kind;

namespace {

const QString checking = QString::fromUtf8("Checking\u2026");
const QString unreachable = "The update server could not be reached.";

// Only letters, digits and ".-+": anything else could change where the address leads.
bool fitsAnAddress(const std::string& version) {
    return !version.empty() && std::ranges::all_of(version, [](unsigned char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-' ||
               c == '+';
    });
}

}  // namespace

UpdatesPresenter::UpdatesPresenter(std::shared_ptr<AppModel> model, LocalCalendar calendar)
    : model_(std::move(model)), calendar_(std::move(calendar)) {
    for (auto signal : {&AppModel::updateStatusChanged, &AppModel::automaticUpdateChecksChanged, &AppModel::settingsChanged})
        connect(model_.get(), signal, this, &UpdatesPresenter::changed);
}

QString UpdatesPresenter::runningVersion() const { return text(model_->version()); }

QString UpdatesPresenter::lastCheck() const {
    return text(UpdateAvailability::lastCheckLine(status().lastChecked, model_->currentDate(), calendar_));
}

QString UpdatesPresenter::statusSymbol() const {
    const bool upToDate = status().availability.kind == Kind::upToDate && !status().checking;
    return upToDate ? "checkmark.circle" : "arrow.triangle.2.circlepath";
}

QString UpdatesPresenter::statusTitle() const {
    const auto& s = status();
    if (s.availability.kind == Kind::available) return s.checking ? checking : s.failed ? unreachable : lastCheck();
    if (s.availability.kind == Kind::upToDate && !s.checking) return "v" + runningVersion() + " is up to date.";
    return "You have v" + runningVersion() + ".";
}

QString UpdatesPresenter::statusNote() const {
    const auto& s = status();
    if (!s.canUpdate) return "Move Zorvel to Applications to get updates.";
    if (s.availability.kind == Kind::available) return {};
    return s.checking ? checking : s.failed ? unreachable : lastCheck();
}

QString UpdatesPresenter::offerTitle() const { return text(status().availability.versionTag() + " is available."); }

QString UpdatesPresenter::offerNote() const { return "You have v" + runningVersion() + "."; }

QString UpdatesPresenter::installTitle() const { return text("Install " + status().availability.versionTag()); }

QString UpdatesPresenter::releaseNotesUrl() const {
    const auto& version = status().availability.version;
    if (!offered() || !fitsAnAddress(version)) return {};
    return releaseNotesBase + text(version) + ".html";
}

bool UpdatesPresenter::installsAutomatically() const {
    const auto& settings = model_->settings();
    return settings.installUpdatesAutomatically.value_or(settings.downloadUpdatesAutomatically);
}

QString UpdatesPresenter::downloadsNote() const {
    return checksAutomatically() ? "Zorvel fetches each update in the background."
                                 : "Needs Check for updates automatically.";
}

QString UpdatesPresenter::installsNote() const {
    return checksAutomatically() && downloadsAutomatically() ? "Installs each update when you are not using Zorvel."
                                                             : "Needs Download updates automatically.";
}

void UpdatesPresenter::checkNow() {
    if (model_->onCheckForUpdatesNow) model_->onCheckForUpdatesNow();
}

void UpdatesPresenter::install() {
    if (model_->onInstallUpdate) model_->onInstallUpdate();
}

void UpdatesPresenter::setChecksAutomatically(bool on) { model_->setAutomaticUpdateChecks(on); }

void UpdatesPresenter::setDownloadsAutomatically(bool on) { model_->setDownloadUpdatesAutomatically(on); }

void UpdatesPresenter::setInstallsAutomatically(bool on) { model_->setInstallUpdatesAutomatically(on); }

}  // namespace zorvel
