#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarEngine.hpp"
#include "Platform/Accessibility.hpp"
#include "Platform/AppleEvents.hpp"
#include "Platform/ApplicationAppearance.hpp"
#include "Platform/LoginItemService.hpp"
#include "Platform/SystemLog.hpp"
#include "Platform/UnexpectedError.hpp"
#include "Platform/UserDefaults.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/FalseWarnings.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/SpawnFor.hpp"
#include "Runtime/TaskScope.hpp"
#include "Runtime/TaskSlot.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Platform/ProcessLauncher.hpp"
#include "Platform/UrlOpener.hpp"
#include "Platform/CloudKeyValueStore.hpp"
#include "Platform/GlobalPreferences.hpp"
#include "Platform/HostIdentity.hpp"
#include "Platform/ProcessTable.hpp"
#include "Platform/Workspace.hpp"
#include "Platform/WorkspaceIcons.hpp"
#include "ZorvelCore/Backups.hpp"
#include "ZorvelCore/IconCache.hpp"
#include "ZorvelCore/SettingsBundle.hpp"
#include "ZorvelCore/Spacing.hpp"
#include "ZorvelCore/SyncedBundle.hpp"
#include "ZorvelCore/JSONStore.hpp"
#include "ZorvelCore/Profiles.hpp"
#include "ZorvelCore/Rules/TriggerContext.hpp"
#include "ZorvelCore/Rules/TriggerSet.hpp"
#include "ZorvelCore/Rules/TriggerStep.hpp"
#include "ZorvelCore/Settings.hpp"
#include "ZorvelCore/StoreHealth.hpp"
#include "ZorvelCore/ZorvelPaths.hpp"
#include "ZorvelUI/AppearanceOverlayController.hpp"
#include "ZorvelUI/HotkeyLog.hpp"
#include "ZorvelUI/MenuBarStatus.hpp"
#include "ZorvelUI/RevealGestures.hpp"
#include "ZorvelUI/Rules/LocationGate.hpp"
#include "ZorvelUI/Rules/Notifier.hpp"
#include "ZorvelUI/Rules/TriggerLog.hpp"
#include "ZorvelUI/Rules/TriggerMonitors.hpp"
#include "ZorvelUI/RuleOverride.hpp"
#include "ZorvelUI/SecondaryBarController.hpp"
#include "ZorvelUI/SetupSync.hpp"
#include "ZorvelUI/SetupImportError.hpp"
#include "ZorvelCore/UpdateStatus.hpp"

namespace zorvel {

class AppModel;
class SearchIndex;
class NotchNotice;
class AutomationRunner;

// What the rules need: the monitors' services (the Focus gate among them), the location gate, the notifier
// and the rule log.
struct AppModelRuleServices {
    TriggerMonitorServices monitors;
    std::shared_ptr<LocationGate> locationGate;
    std::shared_ptr<Notifier> notifier;
    std::shared_ptr<TriggerLog> triggerLog;
};

// The services the app model is made with: the main loop, the data folder and its store health, and the
// platform services and neighbours it drives. Factories make the neighbours on first use; they receive the
// model weakly.
struct AppModelEnvironment {
    rt::MainLoop* loop = nullptr;
    ZorvelPaths paths;
    std::shared_ptr<StoreHealth> storeHealth;
    std::shared_ptr<platform::SystemLog> systemLog;
    std::shared_ptr<platform::Accessibility> accessibility;
    std::shared_ptr<platform::UserDefaults> userDefaults;
    std::shared_ptr<platform::LoginItemService> loginItems;
    std::shared_ptr<platform::ApplicationAppearance> applicationAppearance;
    std::shared_ptr<platform::MainBundle> mainBundle;
    // The system's version names the Accessibility permission; none reads as an old system.
    std::shared_ptr<platform::ProcessInfo> processInfo;
    std::shared_ptr<platform::CloudKeyValueStore> cloudStore;
    std::shared_ptr<platform::HostIdentity> host;
    std::shared_ptr<platform::GlobalPreferences> globalPreferences;
    std::shared_ptr<platform::ProcessTable> processTable;
    std::shared_ptr<platform::Workspace> workspace;
    std::shared_ptr<platform::WorkspaceIcons> workspaceIcons;
    std::shared_ptr<platform::ProcessLauncher> processLauncher;
    std::shared_ptr<platform::UrlOpener> urlOpener;
    // Carries the log-out request; none refuses every request.
    std::shared_ptr<platform::AppleEvents> appleEvents;
    AppModelRuleServices rules;
    std::function<std::shared_ptr<AppearanceOverlayController>()> makeAppearanceOverlay;
    std::function<std::shared_ptr<RevealGestures>(std::weak_ptr<AppModel>)> makeRevealGestures;
    std::function<std::shared_ptr<SecondaryBarController>(std::weak_ptr<AppModel>)> makeSecondaryBar;
    // The note that an item could not be opened for standing behind the notch; none says nothing.
    std::function<std::shared_ptr<NotchNotice>()> makeNotchNotice;
};

// The hub between the views, the app shell and the engine. Lives on the main loop for the whole run; every
// window, pane and controller holds it, reads its properties and calls its operations. Operations that drive
// the engine return at once and run the engine call in a main-loop task. Long-lived tasks and installed
// callbacks hold the model weakly; a task started for one call holds it until that call returns.
class AppModel : public QObject, public std::enable_shared_from_this<AppModel>, private SetupSync::Host {
    Q_OBJECT

public:
    using Items = std::vector<MenuBarItem>;
    using FileTimes = std::map<std::string, rt::Date>;
    using RecoveredFiles = std::vector<StoreHealth::Recovered>;
    using Roles = std::set<std::string>;
    using OptionalText = std::optional<std::string>;
    using OptionalHidingBlocked = std::optional<HidingBlockedReason>;
    using OptionalBool = std::optional<bool>;
    using OptionalDate = std::optional<rt::Date>;
    using RuleIDs = std::set<rt::Uuid>;
    using FiredTimes = std::map<rt::Uuid, rt::Date>;

    // How restoring the last layout backup ended.
    enum class LayoutRestore { restored, noBackup, heldByRule, refusedByEngine };

    // A hot key in use: who owns it (its role), its keys, and a phrase that can follow "for".
    struct ShortcutInUse {
        std::string role;
        KeyShortcut shortcut;
        std::string name;
        friend bool operator==(const ShortcutInUse&, const ShortcutInUse&) = default;
    };

    // What the pane guides of the Settings window are told.
    struct GuideContext {
        bool clickOpensMenu = true;
        std::string revealShortcut;
        std::string searchShortcut;
        bool liveLayout = true;
        friend bool operator==(const GuideContext&, const GuideContext&) = default;
    };

    static constexpr rt::Duration storeDebounce = rt::milliseconds(400);
    static constexpr rt::Duration reconcileDelay = rt::milliseconds(650);
    static constexpr rt::Duration appearanceDelay = rt::milliseconds(750);

    static const KeyShortcut defaultRevealShortcut;
    static const KeyShortcut defaultSearchShortcut;
    static const std::string shortcutTakenByAnotherApp;
    static std::string itemShortcutRole(const std::string& stableKey);

    // The stores load their files here; nothing is asked of the engine yet.
    static std::shared_ptr<AppModel> make(std::shared_ptr<MenuBarEngine> engine, AppModelEnvironment environment);
    ~AppModel() override;

    // The start-up sequence; the app shell awaits it once, after installing its callbacks.
    rt::Task<void> start();

    // Observable state. Writers notify only on a real change unless the owner says otherwise.
    Q_PROPERTY(Items items READ items NOTIFY itemsChanged)
    Q_PROPERTY(Settings settings READ settings NOTIFY settingsChanged)
    Q_PROPERTY(ProfileSet profiles READ profiles NOTIFY profilesChanged)
    Q_PROPERTY(TriggerSet triggers READ triggers NOTIFY triggersChanged)
    Q_PROPERTY(TriggerContext automationContext READ automationContext NOTIFY automationContextChanged)
    Q_PROPERTY(bool axTrusted READ axTrusted NOTIFY axTrustedChanged)
    Q_PROPERTY(bool settingsOpen READ settingsOpen WRITE setSettingsOpen NOTIFY settingsOpenChanged)
    Q_PROPERTY(FileTimes unsavedFiles READ unsavedFiles NOTIFY unsavedFilesChanged)
    Q_PROPERTY(RecoveredFiles recoveredFiles READ recoveredFiles NOTIFY recoveredFilesChanged)
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY isImportingChanged)
    Q_PROPERTY(OptionalText lastCloudSyncNote READ lastCloudSyncNote NOTIFY lastCloudSyncNoteChanged)
    Q_PROPERTY(OptionalHidingBlocked hidingBlocked READ hidingBlocked NOTIFY hidingBlockedChanged)
    Q_PROPERTY(RuleIDs suspendedTriggerRuleIDs READ suspendedTriggerRuleIDs NOTIFY suspendedTriggerRuleIDsChanged)
    Q_PROPERTY(OptionalText triggerNotice READ triggerNotice WRITE setTriggerNotice NOTIFY triggerNoticeChanged)
    Q_PROPERTY(RuleIDs activeTriggerRuleIDs READ activeTriggerRuleIDs NOTIFY activeTriggerRuleIDsChanged)
    Q_PROPERTY(FiredTimes triggerFiredAt READ triggerFiredAt NOTIFY triggerFiredAtChanged)
    Q_PROPERTY(SectionLayout layoutOrder READ layoutOrder NOTIFY layoutOrderChanged)
    Q_PROPERTY(std::string currentSettingsPane READ currentSettingsPane WRITE setCurrentSettingsPane NOTIFY
                   currentSettingsPaneChanged)
    Q_PROPERTY(OptionalText pendingSettingsPane READ pendingSettingsPane WRITE setPendingSettingsPane NOTIFY
                   pendingSettingsPaneChanged)
    Q_PROPERTY(UpdateStatus updateStatus READ updateStatus WRITE setUpdateStatus NOTIFY updateStatusChanged)
    Q_PROPERTY(OptionalBool automaticUpdateChecks READ automaticUpdateChecks WRITE setAutomaticUpdateChecks NOTIFY
                   automaticUpdateChecksChanged)
    Q_PROPERTY(Roles shortcutProblems READ shortcutProblems WRITE setShortcutProblems NOTIFY shortcutProblemsChanged)
    Q_PROPERTY(OptionalText launchAtLoginError READ launchAtLoginError NOTIFY launchAtLoginErrorChanged)
    Q_PROPERTY(OptionalDate lastSavedAt READ lastSavedAt NOTIFY lastSavedAtChanged)

    const Items& items() const { return items_; }
    const Settings& settings() const { return settings_; }
    const ProfileSet& profiles() const { return profiles_; }
    const TriggerSet& triggers() const { return triggers_; }
    const TriggerContext& automationContext() const { return automationContext_; }
    const RuleIDs& suspendedTriggerRuleIDs() const { return suspendedTriggerRuleIDs_; }
    const OptionalText& triggerNotice() const { return triggerNotice_; }
    void setTriggerNotice(OptionalText notice) {
        assign(triggerNotice_, std::move(notice), &AppModel::triggerNoticeChanged);
    }
    const RuleIDs& activeTriggerRuleIDs() const { return activeTriggerRuleIDs_; }
    const FiredTimes& triggerFiredAt() const { return triggerFiredAt_; }
    bool axTrusted() const { return axTrusted_; }
    bool needsAccessibility() const { return !axTrusted_; }
    bool settingsOpen() const { return settingsOpen_; }
    void setSettingsOpen(bool open);
    // The welcome tour is on screen: Settings holds its first-visit guides until it goes.
    bool welcomeShown() const { return welcomeShown_; }
    void setWelcomeShown(bool shown);
    const FileTimes& unsavedFiles() const { return unsavedFiles_; }
    const RecoveredFiles& recoveredFiles() const { return recoveredFiles_; }
    bool isImporting() const override { return isImporting_; }
    const OptionalText& lastCloudSyncNote() const;
    const OptionalHidingBlocked& hidingBlocked() const { return hidingBlocked_; }
    const SectionLayout& layoutOrder() const { return layoutOrder_; }
    const std::string& currentSettingsPane() const { return currentSettingsPane_; }
    void setCurrentSettingsPane(std::string pane);
    const OptionalText& pendingSettingsPane() const { return pendingSettingsPane_; }
    void setPendingSettingsPane(OptionalText pane);
    const UpdateStatus& updateStatus() const { return updateStatus_; }
    void setUpdateStatus(UpdateStatus status);
    const OptionalBool& automaticUpdateChecks() const { return automaticUpdateChecks_; }
    void setAutomaticUpdateChecks(OptionalBool checks);
    const Roles& shortcutProblems() const { return shortcutProblems_; }
    void setShortcutProblems(Roles roles);
    const OptionalText& launchAtLoginError() const { return launchAtLoginError_; }
    const OptionalDate& lastSavedAt() const { return lastSavedAt_; }

    // The permission gates, the notifier and the monitors' services, which the rules pane reads and asks.
    const AppModelRuleServices& ruleServices() const { return environment_.rules; }
    const std::shared_ptr<platform::WorkspaceIcons>& workspaceIcons() const { return environment_.workspaceIcons; }

    // Read through to the engine on every access.
    EngineCapabilities capabilities() const { return engine_->capabilities(); }
    bool isRevealed() const { return engine_->isRevealed(); }
    bool secondaryBarEnabled() const { return settings_.secondaryBarEnabled; }
    std::optional<std::int64_t> iconSpacing() const { return settings_.iconSpacing; }
    bool spacingNeedsLogout() const;
    // The spacing the system's preferences hold now; none when it is not set.
    std::optional<std::int64_t> currentSpacing() const { return spacing_.currentSpacing(); }
    // Asks the login window to log out: false when the request never reached it.
    rt::Task<bool> requestLogout();
    bool launchAtLogin() const;
    bool launchAtLoginNeedsApproval() const;
    void openLoginItemsSettings();
    MenuBarStatus menuStatus() const;

    // What this copy is and where it keeps its setup, as Settings and the welcome window show them.
    std::filesystem::path dataFolder() const { return environment_.paths.root(); }
    // The running applications, for the panes that look for another menu-bar manager; may be null.
    const std::shared_ptr<platform::Workspace>& workspace() const { return environment_.workspace; }
    // The bundle's short version and build number, "0" when the bundle has none.
    std::string version() const;
    std::string build() const;
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    // "v1.4 · build 87", as the Settings rail and the About pane show it.
    std::string versionLine() const { return "v" + version() + " \u00B7 build " + build(); }
    RT_GCC_FALSE_WARNING_ON
    // The name and place in System Settings of the Accessibility permission on this system.
    std::string accessibilityPaneName() const;
    std::string accessibilityPanePath() const;

    // Callbacks the app shell installs before start(); each is called only when installed.
    std::function<void(bool)> onAutomaticUpdateChecksChanged;
    std::function<void(bool)> onDownloadUpdatesAutomaticallyChanged;
    std::function<void()> onCheckForUpdatesNow;
    std::function<void()> onInstallUpdate;
    std::function<void()> onReplayOnboarding;
    std::function<void(bool)> onDockPresenceChanged;
    std::function<void()> onShortcutsChanged;

    // Layout moves and reconciles.
    void move(const MenuBarItemID& item, Section section, const std::optional<MenuBarItemID>& anchor);
    void move(const MenuBarItemID& item, Section section) { move(item, section, std::nullopt); }
    Items items(Section section) const;
    void refresh();
    void setLiveLayout(bool on);
    bool sortMyBar();
    // Puts the newest "layout" backup back; the layout it replaces becomes the newest backup.
    rt::Task<LayoutRestore> restoreLastLayoutBackup();
    const std::set<MenuBarItemID>& movedSinceReconcile() const { return movedSinceReconcile_; }

    // Reveal, hide and the secondary bar.
    void revealHidden();
    void hideHidden();
    void toggleReveal();
    void retryHiding();
    void toggleSecondaryBar(bool includeAlwaysHidden);
    void setSecondaryBarEnabled(bool on);
    void refreshSecondaryBar();
    std::string revealClickPhrase() const;
    std::string menuClickPhrase() const;

    // Settings.
    void persistSettings();
    void applySettingsToEngine();
    void setAutoRehide(double seconds);
    void setRevealOnHover(bool on);
    void setRevealOnScroll(bool on);
    void setPixelPerfectIcons(bool on);
    void setIconClickOpensMenu(bool on);
    void setHideZorvelIcon(bool hide);
    void setShowInDockAndSwitcher(bool show);
    void setWindowTheme(WindowTheme theme);
    void setDownloadUpdatesAutomatically(bool on);
    void setInstallUpdatesAutomatically(bool on);
    void setLaunchAtLogin(bool on);
    void setIconSpacing(std::optional<std::int64_t> spacing);
    void completeOnboarding();
    void declineMoveToApplications();
    bool hasSeenGuide(const std::string& pane) const;
    void markGuideSeen(const std::string& pane);
    GuideContext guideContext() const;
    void replayOnboarding();

    // Store state and the termination flush.
    void dismissRecoveredFiles();
    // Blocks the calling (main) thread until the four stores have written or the time-out has passed.
    void flushStoresForTermination(double timeoutSeconds);

    // Profiles and the look.
    SectionLayout currentLayout() const;
    void saveProfileFromCurrent(const std::string& name);
    void switchToProfile(const rt::Uuid& id);
    void renameProfile(const rt::Uuid& id, const std::string& name);
    void updateProfileFromCurrent(const rt::Uuid& id);
    void setProfileRemembersLook(bool remembers, const rt::Uuid& id);
    void setProfileShortcut(const std::optional<KeyShortcut>& shortcut, const rt::Uuid& id);
    void deleteProfile(const rt::Uuid& id);
    void setAppearance(const Appearance& appearance);
    void applyAppearance();
    void persistProfiles();

    // Rules.
    void addTrigger(const TriggerRule& rule);
    void updateTrigger(const TriggerRule& rule);
    void setTriggerEnabled(const rt::Uuid& id, bool enabled);
    void deleteTrigger(const rt::Uuid& id);
    void persistTriggers();
    void applyTriggerStep(const TriggerStep& step);
    void performTriggerAction(const TriggerAction& action);
    void reassertTriggerHold();
    rt::Date currentDate() const { return rt::Date::fromWallTime(now()); }

    // Search, activation and aliases.
    Items searchResults(const std::string& query) const;
    void activate(const MenuBarItemID& id, ClickKind click);
    void activateItem(const std::string& stableKey);
    std::optional<std::string> alias(const MenuBarItem& item) const;
    void setAlias(const std::optional<std::string>& alias, const MenuBarItem& item);
    std::optional<KeyShortcut> itemHotkey(const MenuBarItem& item) const;
    void setItemHotkey(const std::optional<KeyShortcut>& shortcut, const MenuBarItem& item);

    // Shortcuts.
    std::vector<ShortcutInUse> shortcutsInUse() const;
    std::optional<std::string> shortcutOwner(const KeyShortcut& shortcut, const std::string& exceptRole) const;
    std::optional<std::string> shortcutRefusal(const KeyShortcut& shortcut, const std::string& role) const;
    std::optional<std::string> shortcutProblem(const std::string& role) const;
    void setRevealShortcut(const std::optional<KeyShortcut>& shortcut);
    void setSearchShortcut(const std::optional<KeyShortcut>& shortcut);
    std::string revealShortcutDisplay() const;
    std::string searchShortcutDisplay() const;
    static std::string profileShortcutRole(const rt::Uuid& id);

    // Setup export and import.
    rt::Task<bool> exportSettings(std::filesystem::path url);
    // Replaces the whole setup; returns the before-import copy. Throws SetupImportError.
    rt::Task<std::filesystem::path> commitImportedSetup(SettingsBundle bundle);
    rt::Task<std::filesystem::path> importSettings(std::filesystem::path url);

    // Accessibility permission.
    void clearStaleRow();
    void openAccessibilitySettings();

    // iCloud sync.
    bool cloudSyncAvailable() const;
    OptionalText cloudSyncUnavailableReason() const;
    void setCloudSync(bool on);
    void startCloudSync();
    void pushToCloud();
    SyncedBundle localSyncedBundle(rt::Date stamp);
    rt::Task<void> adopt(SyncedBundle remote);
    const std::string& deviceID();

signals:
    void itemsChanged();
    void settingsChanged();
    void profilesChanged();
    void triggersChanged();
    void automationContextChanged();
    void suspendedTriggerRuleIDsChanged();
    void triggerNoticeChanged();
    void activeTriggerRuleIDsChanged();
    void triggerFiredAtChanged();
    void axTrustedChanged();
    void settingsOpenChanged();
    void welcomeShownChanged();
    void unsavedFilesChanged();
    void recoveredFilesChanged();
    void isImportingChanged();
    void lastCloudSyncNoteChanged();
    void hidingBlockedChanged();
    void layoutOrderChanged();
    void currentSettingsPaneChanged();
    void pendingSettingsPaneChanged();
    void updateStatusChanged();
    void automaticUpdateChecksChanged();
    void shortcutProblemsChanged();
    void launchAtLoginErrorChanged();
    void lastSavedAtChanged();

private:
    using Signal = void (AppModel::*)();

    AppModel(std::shared_ptr<MenuBarEngine> engine, AppModelEnvironment environment);

    // Stores the value and notifies, unless it equals the stored one.
    template <typename T>
    void assign(T& field, T value, Signal changed) {
        if (field == value) return;
        field = std::move(value);
        (this->*changed)();
    }
    // Changes the settings inside one notification, even when nothing differs.
    void changeSettings(const std::function<void(Settings&)>& change);
    void setItems(Items items);
    void setLayoutOrder(SectionLayout layout) { assign(layoutOrder_, std::move(layout), &AppModel::layoutOrderChanged); }
    void setHidingBlocked(OptionalHidingBlocked reason) {
        assign(hidingBlocked_, reason, &AppModel::hidingBlockedChanged);
    }
    void setAxTrusted(bool trusted) { assign(axTrusted_, trusted, &AppModel::axTrustedChanged); }

    // Runs `work` on the main loop, holding the model until it ends. An engine error is dropped (the engine
    // shows its failures through published state); any other goes to the system log with where it was started.
    void launch(rt::Task<void> work, std::source_location where = std::source_location::current());
    // Runs `work` on the main loop without holding the model; an error that escapes it goes to the system log.
    rt::TaskHandle<void> spawnLogged(rt::Task<void> work, std::source_location where = std::source_location::current());
    // Runs the task fn(*this) makes after `delay`, if the model still lives then, holding it while the task
    // runs; an error that escapes it goes to the system log.
    template <typename F>
    rt::TaskHandle<void> spawnLoggedAfter(rt::Duration delay, F fn,
                                          std::source_location where = std::source_location::current()) {
        return rt::spawnFor(
            loop(), delay, weak_from_this(),
            [fn = std::move(fn), log = environment_.systemLog, where](AppModel& self) {
                return platform::loggingUnexpected(std::invoke(fn, self), log, where);
            },
            where);
    }
    // In a catch block: the exception nobody expected goes to the system log.
    void logUnexpected(std::source_location where = std::source_location::current()) const;
    rt::WallTime now() const { return loop().wallNow(); }
    rt::MainLoop& loop() const { return *environment_.loop; }
    const AppEvents& events() const { return environment_.storeHealth->events(); }

    static rt::Task<void> startSequence(std::shared_ptr<AppModel> self);
    static rt::Task<void> itemStreamLoop(std::weak_ptr<AppModel> weak, std::shared_ptr<MenuBarEngine> engine);
    void showItems(Items items);
    void installStoreWriteListener();
    void installEngineCallbacks();
    void layoutChanged(const SectionLayout& layout);
    Items hydrateIcons(Items items) const;

    // Layout moves.
    void scheduleUserMoveReconcile();
    rt::Task<void> reconcileUserMoves();
    static rt::Task<void> sortTask(std::shared_ptr<AppModel> self);
    void settingsOpenToggled();

    // Reveal.
    Items floatingBarItems(bool includeAlwaysHidden) const;
    void closeSecondaryBar();
    void updateRevealGestures();

    // Settings.
    void applyWindowTheme();
    void carryLoginItemOver();
    void setLaunchAtLoginError(OptionalText text) {
        assign(launchAtLoginError_, std::move(text), &AppModel::launchAtLoginErrorChanged);
    }

    // The person's layout changes (a profile, an import, a synced setup): while a rule lays its own layout
    // over the bar, the new layout becomes the one the override is built on and is put back afterwards;
    // otherwise the engine takes it. Returns whether the engine took what it was given.
    rt::Task<bool> takeUserLayout(SectionLayout layout);
    void takeUserLayoutLater(SectionLayout layout, std::source_location where = std::source_location::current());
    static rt::Task<bool> applyToEngine(std::shared_ptr<AppModel> self, SectionLayout layout);
    void storeUserLayout(const SectionLayout& layout);
    // Keep the last few copies of the layout, the profiles and the rules before a change replaces them.
    void snapshotLayout(const SectionLayout& layout) const;
    void snapshotProfiles() const;
    void snapshotTriggers() const;

    // Rules.
    void setProfiles(ProfileSet profiles) { assign(profiles_, std::move(profiles), &AppModel::profilesChanged); }
    void setTriggers(TriggerSet triggers) { assign(triggers_, std::move(triggers), &AppModel::triggersChanged); }
    void startRules();
    void evaluateRules();
    TriggerAction spokenAction(const TriggerAction& action, const rt::Uuid& ruleID) const;
    Profile* profile(const rt::Uuid& id);
    // Edits the profile (rule) of that id in a copy of the set, then stores and persists the copy; an unknown
    // id changes nothing. changeProfile returns whether the id was known.
    bool changeProfile(const rt::Uuid& id, const std::function<void(ProfileSet&, Profile&)>& change);
    void changeTrigger(const rt::Uuid& id, const std::function<void(TriggerRule&)>& change);

    // Settings.
    void rebaselineSpacingIfNewLoginSession();
    StoreEnvironment storeEnvironment() const;

    // iCloud sync: the model is the host of its SetupSync.
    bool cloudSyncEnabled() const override { return settings_.cloudSyncEnabled; }
    SetupSync::Setup syncedSetup() const override;
    rt::Task<bool> takeSyncedSetup(SyncedBundle merged) override;
    void cloudSyncNoteChanged() override { emit lastCloudSyncNoteChanged(); }

    // Import.
    void setIsImporting(bool importing) { assign(isImporting_, importing, &AppModel::isImportingChanged); }
    // Hands a setup just taken in to the engine, the gestures, the look, the spacing and the hot keys.
    void applySetupToSystem() override;
    SettingsBundle currentSetup() const;
    // The import's replacement and, when it fails, its rollback; the caller keeps `isImporting`.
    static rt::Task<std::filesystem::path> replaceSetup(std::shared_ptr<AppModel> self, SettingsBundle bundle);

    // Store state.
    void noteStoreWrite(const std::string& fileName, const std::optional<std::string>& failure);
    AppearanceOverlayController& appearanceOverlay();

    // Activation.
    static rt::Task<void> activation(std::shared_ptr<AppModel> self, MenuBarItemID id, ClickKind click);
    // Tells the person when the item stands behind the notch in the items shown; whether it does.
    bool tellIfBehindNotch(const MenuBarItemID& id);
    std::string displayName(const MenuBarItem& item) const;
    void shortcutsChanged() const;

    AppModelEnvironment environment_;
    HotkeyLog hotkeyLog_;
    Backups backups_;
    SpacingController spacing_;
    std::shared_ptr<IconCache> iconCache_;
    std::shared_ptr<SetupSync> sync_;

    Items items_;
    mutable std::shared_ptr<const SearchIndex> searchIndex_;  // made by the first search after an item list
    Settings settings_;
    ProfileSet profiles_;
    TriggerSet triggers_;
    TriggerContext automationContext_;
    bool axTrusted_ = false;
    std::shared_ptr<MenuBarEngine> engine_;
    std::shared_ptr<JSONStore<SectionLayout>> layoutStore_;
    std::shared_ptr<JSONStore<Settings>> settingsStore_;
    std::shared_ptr<JSONStore<ProfileSet>> profilesStore_;
    std::shared_ptr<JSONStore<TriggerSet>> triggersStore_;
    std::shared_ptr<TriggerMonitors> monitors_;
    std::shared_ptr<AutomationRunner> runner_;
    std::set<MenuBarItemID> movedSinceReconcile_;
    bool settingsOpen_ = false;
    bool welcomeShown_ = false;
    std::shared_ptr<RevealGestures> gestures_;
    FileTimes unsavedFiles_;
    RecoveredFiles recoveredFiles_;
    bool settingsSavePending_ = false;
    std::shared_ptr<AppearanceOverlayController> appearanceOverlay_;
    std::shared_ptr<SecondaryBarController> secondaryBar_;
    std::shared_ptr<NotchNotice> notchNotice_;
    // An item that did not open, to look for behind the notch in the next item list.
    std::optional<MenuBarItemID> notchCheck_;
    bool isImporting_ = false;
    OptionalHidingBlocked hidingBlocked_;
    RuleIDs suspendedTriggerRuleIDs_;
    OptionalText triggerNotice_;
    std::shared_ptr<RuleOverride> override_;
    RuleIDs activeTriggerRuleIDs_;
    FiredTimes triggerFiredAt_;
    SectionLayout layoutOrder_;
    std::string currentSettingsPane_ = "general";
    OptionalText pendingSettingsPane_;
    UpdateStatus updateStatus_;
    OptionalBool automaticUpdateChecks_;
    Roles shortcutProblems_;
    OptionalText launchAtLoginError_;
    OptionalDate lastSavedAt_;

    // Tasks last, so they are cancelled before the state they use is destroyed.
    rt::TaskSlot streamTask_;
    rt::TaskSlot reconcileTask_;
    rt::TaskScope followUps_;
};

}  // namespace zorvel
