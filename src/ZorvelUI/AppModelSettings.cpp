#include <algorithm>
#include <utility>

#include "ZorvelCore/LoginSession.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

namespace {
constexpr std::string_view carriedOverLoginItemKey = "carriedOverLoginItem";
}

void AppModel::persistSettings() {
    settingsSavePending_ = true;
    // Handed to the store at once rather than from a later task, so a quit right after a change still
    // finds the change in the store that the termination flush writes.
    settingsStore_->set(settings_);
    sync_->localChange();
}

void AppModel::applySettingsToEngine() {
    engine_->setAutoRehideSeconds(settings_.autoRehideSeconds);
    engine_->setReorderEnabled(settings_.liveLayout);
    engine_->setIconVisible(!settings_.hideZorvelIcon);
    engine_->setCaptureEnabled(settings_.pixelPerfectIconsEnabled);
    engine_->setTuckingSuspended(false);
    if (settingsOpen_) engine_->setReorderEnabled(false);
}

void AppModel::setAutoRehide(double seconds) {
    changeSettings([&](Settings& settings) { settings.autoRehideSeconds = seconds; });
    persistSettings();
    applySettingsToEngine();
}

void AppModel::setRevealOnHover(bool on) {
    changeSettings([&](Settings& settings) { settings.revealOnHover = on; });
    persistSettings();
    updateRevealGestures();
}

void AppModel::setRevealOnScroll(bool on) {
    changeSettings([&](Settings& settings) { settings.revealOnScroll = on; });
    persistSettings();
    updateRevealGestures();
}

void AppModel::setPixelPerfectIcons(bool on) {
    changeSettings([&](Settings& settings) { settings.pixelPerfectIconsEnabled = on; });
    persistSettings();
    engine_->setCaptureEnabled(on);
    refresh();
}

void AppModel::setIconClickOpensMenu(bool on) {
    changeSettings([&](Settings& settings) { settings.iconClickOpensMenu = on; });
    persistSettings();
}

void AppModel::setHideZorvelIcon(bool hide) {
    changeSettings([&](Settings& settings) { settings.hideZorvelIcon = hide; });
    persistSettings();
    engine_->setIconVisible(!hide);
}

void AppModel::setShowInDockAndSwitcher(bool show) {
    changeSettings([&](Settings& settings) { settings.showInDockAndSwitcher = show; });
    persistSettings();
    if (onDockPresenceChanged) onDockPresenceChanged(show);
}

void AppModel::setWindowTheme(WindowTheme theme) {
    changeSettings([&](Settings& settings) { settings.windowTheme = theme; });
    persistSettings();
    applyWindowTheme();
}

void AppModel::completeOnboarding() {
    changeSettings([](Settings& settings) { settings.onboardingCompleted = true; });
    persistSettings();
}

void AppModel::declineMoveToApplications() {
    changeSettings([](Settings& settings) { settings.moveToApplicationsDeclined = true; });
    persistSettings();
}

void AppModel::setWelcomeShown(bool shown) {
    if (std::exchange(welcomeShown_, shown) != shown) emit welcomeShownChanged();
}

bool AppModel::hasSeenGuide(const std::string& pane) const {
    return std::ranges::find(settings_.seenPaneGuides, pane) != settings_.seenPaneGuides.end();
}

void AppModel::markGuideSeen(const std::string& pane) {
    if (hasSeenGuide(pane)) return;
    changeSettings([&](Settings& settings) { settings.seenPaneGuides.push_back(pane); });
    persistSettings();
}

void AppModel::setDownloadUpdatesAutomatically(bool on) {
    if (settings_.downloadUpdatesAutomatically == on) return;
    changeSettings([&](Settings& settings) { settings.downloadUpdatesAutomatically = on; });
    persistSettings();
    if (onDownloadUpdatesAutomaticallyChanged) onDownloadUpdatesAutomaticallyChanged(on);
}

void AppModel::setInstallUpdatesAutomatically(bool on) {
    if (settings_.installsUpdatesAutomatically() == on) return;
    changeSettings([&](Settings& settings) { settings.installUpdatesAutomatically = on; });
    persistSettings();
    if (onDownloadUpdatesAutomaticallyChanged) onDownloadUpdatesAutomaticallyChanged(on);
}

void AppModel::setAutomaticUpdateChecks(OptionalBool checks) {
    const OptionalBool old = automaticUpdateChecks_;
    assign(automaticUpdateChecks_, checks, &AppModel::automaticUpdateChecksChanged);
    // The shell's first fill from the updater (from absent) must not echo back to it.
    if (old && checks && *old != *checks && onAutomaticUpdateChecksChanged) onAutomaticUpdateChecksChanged(*checks);
}

void AppModel::setLaunchAtLogin(bool on) {
    try {
        if (on) {
            environment_.loginItems->registerItem();
        } else {
            environment_.loginItems->unregisterItem();
        }
    } catch (const platform::LoginItemService::Error& error) {
        setLaunchAtLoginError(std::string("macOS didn't ") + (on ? "add Zorvel to" : "remove Zorvel from") +
                              " your login items: " + error.localizedDescription());
        events().record("login-item-failed", {{"on", on}, {"error", error.fullDescription()}});
        return;
    }
    setLaunchAtLoginError(std::nullopt);
    changeSettings([&](Settings& settings) { settings.launchAtLogin = on; });
    persistSettings();
}

void AppModel::carryLoginItemOver() {
    auto& defaults = *environment_.userDefaults;
    if (defaults.boolValue(carriedOverLoginItemKey)) return;
    // Set first, so the carry-over is tried at most once even when it fails.
    defaults.setBool(carriedOverLoginItemKey, true);
    if (!settings_.launchAtLogin) return;
    if (environment_.loginItems->status() != platform::LoginItemService::Status::notRegistered) return;
    try {
        environment_.loginItems->registerItem();
    } catch (const platform::LoginItemService::Error&) {
        // Silent by design: the person turned it on in an earlier version; the switch shows the truth.
    }
}

void AppModel::setIconSpacing(std::optional<std::int64_t> spacing) {
    // Held here as everywhere else, so the value saved is the one the system and the other Macs get.
    const auto held = spacing.transform(SpacingController::held);
    changeSettings([&](Settings& settings) { settings.iconSpacing = held; });
    persistSettings();
    spacing_.setSpacing(held);
}

void AppModel::rebaselineSpacingIfNewLoginSession() {
    const auto session = LoginSession::startedAt(*environment_.processTable);
    if (session == settings_.spacingBaselineSession) return;
    const bool firstBaseline = !settings_.spacingBaselineSession;
    changeSettings([&](Settings& settings) { settings.spacingBaselineSession = session; });
    const auto applied = firstBaseline ? std::nullopt : spacing_.currentSpacing();
    changeSettings([&](Settings& settings) { settings.spacingAppliedAtLogin = applied; });
    persistSettings();
}

void AppModel::applyWindowTheme() {
    std::optional<std::string> name;
    if (settings_.windowTheme == WindowTheme::light) name = platform::ApplicationAppearance::aqua;
    if (settings_.windowTheme == WindowTheme::dark) name = platform::ApplicationAppearance::darkAqua;
    environment_.applicationAppearance->setAppearanceName(name);
}

AppModel::GuideContext AppModel::guideContext() const {
    return GuideContext{settings_.iconClickOpensMenu, revealShortcutDisplay(), searchShortcutDisplay(),
                        settings_.liveLayout};
}

void AppModel::replayOnboarding() {
    if (onReplayOnboarding) onReplayOnboarding();
}

}  // namespace zorvel
