#include "Runtime/Files.hpp"
#include "Runtime/Uuid.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

namespace {

// What stays with this Mac when a setup from a file is committed.
Settings withThisMacsFields(Settings imported, const Settings& mine) {
    imported.cloudSyncEnabled = mine.cloudSyncEnabled;
    imported.launchAtLogin = mine.launchAtLogin;
    imported.showInDockAndSwitcher = mine.showInDockAndSwitcher;
    imported.spacingAppliedAtLogin = mine.spacingAppliedAtLogin;
    imported.spacingBaselineSession = mine.spacingBaselineSession;
    imported.onboardingCompleted = mine.onboardingCompleted;
    imported.pixelPerfectIconsEnabled = mine.pixelPerfectIconsEnabled;
    imported.hideZorvelIcon = mine.hideZorvelIcon;
    imported.moveToApplicationsDeclined = mine.moveToApplicationsDeclined;
    imported.downloadUpdatesAutomatically = mine.downloadUpdatesAutomatically;
    imported.installUpdatesAutomatically = mine.installUpdatesAutomatically;
    return imported;
}

template <typename Store, typename Value>
bool replaced(Store& store, const Value& value) {
    try {
        store.replaceAndFlush(value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The bundle a chosen file holds; throws what reading or decoding it threw, after logging it.
SettingsBundle readSetupFile(const std::filesystem::path& url, platform::SystemLog& log) {
    try {
        std::error_code error;
        const auto size = std::filesystem::file_size(url, error);
        if (!error && size > SettingsBundle::maximumSize)
            throw SettingsBundle::ImportError(SettingsBundle::ImportError::Kind::tooLarge);
        // A file whose size is not known (a device, a pipe) is read only past the limit, which decode refuses.
        auto bytes = rt::files::readAtMost(url, SettingsBundle::maximumSize);
        if (!bytes) {
            const auto missing = !std::filesystem::exists(url, error) && !error;
            throw std::filesystem::filesystem_error(
                "could not read the file", url,
                std::make_error_code(missing ? std::errc::no_such_file_or_directory : std::errc::io_error));
        }
        return SettingsBundle::decode(*bytes);
    } catch (const std::exception& e) {
        // The person reads a sentence; what went wrong in detail is for the log.
        log.write("Zorvel: could not import " + url.filename().string() + ": " + e.what());
        throw;
    }
}

}  // namespace

void AppModel::applySetupToSystem() {
    applySettingsToEngine();
    updateRevealGestures();
    applyAppearance();
    // The saved value, so the system holds what the settings say.
    spacing_.setSpacing(settings_.iconSpacing);
    shortcutsChanged();
}

SettingsBundle AppModel::currentSetup() const {
    return SettingsBundle(currentDate(), settings_, layoutStore_->value(), profiles_, triggers_);
}

rt::Task<bool> AppModel::exportSettings(std::filesystem::path url) {
    try {
        rt::files::writeAtomically(url, currentSetup().encoded());
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

rt::Task<std::filesystem::path> AppModel::importSettings(std::filesystem::path url) {
    auto self = shared_from_this();
    co_return co_await self->commitImportedSetup(readSetupFile(url, *self->environment_.systemLog));
}

rt::Task<std::filesystem::path> AppModel::commitImportedSetup(SettingsBundle bundle) {
    auto self = shared_from_this();
    if (self->isImporting_)
        throw SetupImportError(SetupImportError::Code::alreadyRunning, "Another import is already running.", std::nullopt);
    self->setIsImporting(true);
    try {
        auto copy = co_await replaceSetup(self, std::move(bundle));
        self->setIsImporting(false);
        // A change made here like any other: the other Macs take it, and it outlives their older changes.
        self->sync_->localChange();
        co_return copy;
    } catch (...) {
        // Whichever way it failed, the import is over.
        self->setIsImporting(false);
        throw;
    }
}

rt::Task<std::filesystem::path> AppModel::replaceSetup(std::shared_ptr<AppModel> self, SettingsBundle bundle) {
    const SettingsBundle previous = self->currentSetup();
    const auto copy = self->environment_.paths.backups() / ("before-import-" + rt::Uuid::random().string() + ".json");
    try {
        std::filesystem::create_directories(copy.parent_path());
        rt::files::writeAtomically(copy, previous.encoded());
    } catch (const std::exception& e) {
        self->environment_.systemLog->write(std::string("Zorvel: could not keep the setup before an import: ") +
                                            e.what());
        throw;
    }

    const Settings settings = withThisMacsFields(bundle.settings, self->settings_);
    // While a rule lays its own layout over the bar, the imported layout waits under it for the rule to let go.
    const bool underOverride = self->override_->isActive();
    bool ok = replaced(*self->settingsStore_, settings) && replaced(*self->profilesStore_, bundle.profiles) &&
              replaced(*self->triggersStore_, bundle.triggers) && replaced(*self->layoutStore_, bundle.layout);
    if (ok && !underOverride) ok = co_await applyToEngine(self, bundle.layout);

    if (!ok) {
        bool filesBack = replaced(*self->settingsStore_, previous.settings);
        filesBack = replaced(*self->profilesStore_, previous.profiles) && filesBack;
        filesBack = replaced(*self->triggersStore_, previous.triggers) && filesBack;
        filesBack = replaced(*self->layoutStore_, previous.layout) && filesBack;
        const bool engineBack = underOverride || co_await applyToEngine(self, previous.layout);
        self->setLayoutOrder(previous.layout);
        std::string description =
            !filesBack ? "Import failed, and some files could not be restored. A copy of your previous setup was kept."
            : engineBack
                ? "Import failed. Your previous setup was restored, and a copy of it was kept."
                : "Import failed. Your previous files were restored, but the menu bar layout could not be reapplied. "
                  "A copy of them was kept.";
        throw SetupImportError(SetupImportError::Code::replacementFailed, std::move(description), copy);
    }

    self->assign(self->settings_, settings, &AppModel::settingsChanged);
    self->setProfiles(bundle.profiles);
    self->setTriggers(bundle.triggers);
    self->setLayoutOrder(bundle.layout);
    self->assign(self->lastSavedAt_, OptionalDate(self->currentDate()), &AppModel::lastSavedAtChanged);
    // The window theme is this Mac's own: an import sets it, a synced setup does not.
    self->applyWindowTheme();
    self->applySetupToSystem();
    self->evaluateRules();
    if (underOverride) self->override_->personLayoutChanged();
    co_return copy;
}

}  // namespace zorvel
