#include "ZorvelUI/Settings/GeneralPresenter.hpp"

#include <algorithm>
#include <cmath>

#include "Runtime/FalseWarnings.hpp"
#include "ZorvelCore/CloudSync.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

using qtvalues::text;

GeneralPresenter::GeneralPresenter(std::shared_ptr<AppModel> model) : model_(std::move(model)) {
    for (auto signal : {&AppModel::settingsChanged, &AppModel::lastSavedAtChanged, &AppModel::launchAtLoginErrorChanged,
                        &AppModel::shortcutProblemsChanged, &AppModel::lastCloudSyncNoteChanged})
        connect(model_.get(), signal, this, &GeneralPresenter::changed);
}

QVariant GeneralPresenter::savedAt() const { return qtvalues::moment(model_->lastSavedAt()); }

QString GeneralPresenter::launchAtLoginNote() const { return qtvalues::optionalText(model_->launchAtLoginError()); }

QString GeneralPresenter::dockNote() const {
    return settings().showInDockAndSwitcher ? QString() : "Zorvel runs from the menu bar only.";
}

QString GeneralPresenter::hideIconNote() const {
    if (!settings().hideZorvelIcon) return {};
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    return text("{" + model_->revealShortcutDisplay() + "} still works. Open Zorvel again for Settings.");
    RT_GCC_FALSE_WARNING_ON
}

QString GeneralPresenter::windowTheme() const { return text(rawValue(settings().windowTheme)); }

QString GeneralPresenter::themeNote() const {
    return settings().windowTheme == WindowTheme::system ? "Follows your Mac's light or dark setting." : QString();
}

QString GeneralPresenter::rightClickNote() const {
    return settings().iconClickOpensMenu
               ? "Right-click reveals your hidden items. Add {option} to include Always Hidden."
               : "Right-click opens Zorvel's menu. Add {option} to a click to include Always Hidden.";
}

QString GeneralPresenter::layoutNote() const {
    return settings().liveLayout
               ? "Live applies your layout once your typing and mousing pause. Sort My Bar skips the wait."
               : "On-Demand leaves the bar alone until you press Sort My Bar.";
}

double GeneralPresenter::autoRehide() const {
    const double seconds = settings().autoRehideSeconds;
    return std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, sliderEnd);
}

QString GeneralPresenter::autoRehideReadout() const {
    const double seconds = settings().autoRehideSeconds;
    if (seconds == 0) return "Never";
    const double shown = std::isnan(seconds) ? 0 : std::trunc(std::clamp(seconds, 0.0, 3600.0));
    return QString::number(static_cast<int>(shown)) + "s";
}

QVariant GeneralPresenter::revealShortcut() const { return qtvalues::shortcut(settings().revealShortcut); }

QString GeneralPresenter::revealShortcutProblem() const {
    return model_->shortcutProblems().contains("reveal") ? text(AppModel::shortcutTakenByAnotherApp) : QString();
}

bool GeneralPresenter::cloudSyncSwitchEnabled() const {
    return model_->cloudSyncAvailable() || settings().cloudSyncEnabled;
}

QString GeneralPresenter::cloudSyncNote() const {
    auto reason = model_->cloudSyncUnavailableReason();
    return reason ? text(*reason) : "Keeps your setup the same on all your Macs.";
}

QString GeneralPresenter::syncStatus() const {
    if (!settings().cloudSyncEnabled) return {};
    return qtvalues::optionalText(model_->lastCloudSyncNote());
}

bool GeneralPresenter::syncStatusWarns() const { return model_->lastCloudSyncNote() == CloudSync::newerNote; }

void GeneralPresenter::appeared() {
    launchAtLogin_ = model_->launchAtLogin();
    emit changed();
}

void GeneralPresenter::setLaunchAtLogin(bool on) {
    model_->setLaunchAtLogin(on);
    // A refused change puts the switch back where the system has it.
    appeared();
}

void GeneralPresenter::openLoginItems() { model_->openLoginItemsSettings(); }

void GeneralPresenter::setShowInDock(bool show) { model_->setShowInDockAndSwitcher(show); }

void GeneralPresenter::setHideIcon(bool hide) { model_->setHideZorvelIcon(hide); }

void GeneralPresenter::setWindowTheme(const QString& theme) {
    for (auto candidate : allWindowThemes)
        if (text(rawValue(candidate)) == theme) model_->setWindowTheme(candidate);
}

void GeneralPresenter::setIconClickOpensMenu(bool opensMenu) { model_->setIconClickOpensMenu(opensMenu); }

void GeneralPresenter::setLiveLayout(bool live) { model_->setLiveLayout(live); }

void GeneralPresenter::sortMyBar() { model_->sortMyBar(); }

void GeneralPresenter::setSecondaryBar(bool on) { model_->setSecondaryBarEnabled(on); }

void GeneralPresenter::setAutoRehide(double seconds) { model_->setAutoRehide(seconds); }

void GeneralPresenter::setRevealOnHover(bool on) { model_->setRevealOnHover(on); }

void GeneralPresenter::setRevealOnScroll(bool on) { model_->setRevealOnScroll(on); }

QString GeneralPresenter::revealShortcutRefusal(const QVariant& shortcut) const {
    auto keys = qtvalues::shortcut(shortcut);
    return keys ? qtvalues::optionalText(model_->shortcutRefusal(*keys, "reveal")) : QString();
}

void GeneralPresenter::recordRevealShortcut(const QVariant& shortcut) {
    model_->setRevealShortcut(qtvalues::shortcut(shortcut));
}

void GeneralPresenter::setCloudSync(bool on) { model_->setCloudSync(on); }

}  // namespace zorvel
