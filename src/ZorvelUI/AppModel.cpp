#include "ZorvelUI/AppModel.hpp"

#include "Platform/UnexpectedError.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/MainThread.hpp"
#include "ZorvelCore/LoginSession.hpp"
#include "ZorvelUI/AutomationRunner.hpp"
#include "ZorvelUI/EngineCall.hpp"
#include "ZorvelUI/Rules/LogoutPrompt.hpp"

namespace zorvel {

std::shared_ptr<AppModel> AppModel::make(std::shared_ptr<MenuBarEngine> engine, AppModelEnvironment environment) {
    auto model = std::shared_ptr<AppModel>(new AppModel(std::move(engine), std::move(environment)));
    const auto& env = model->environment_;
    // Sync's host is a private side of the model, so the pointer shares the model's ownership.
    std::shared_ptr<SetupSync::Host> host(model, static_cast<SetupSync::Host*>(model.get()));
    model->sync_ = SetupSync::make({model->storeEnvironment(), env.cloudStore, env.host}, host);
    std::weak_ptr<AppModel> weak = model;
    model->override_ = RuleOverride::make({
        *env.loop,
        env.systemLog,
        model->engine_,
        [weak] {
            auto self = weak.lock();
            return self ? self->layoutOrder_ : SectionLayout{};
        },
        [weak](const rt::Uuid& id) -> std::optional<SectionLayout> {
            auto self = weak.lock();
            const Profile* profile = self ? self->profile(id) : nullptr;
            if (!profile) return std::nullopt;
            return profile->layout;
        },
    });
    return model;
}

AppModel::AppModel(std::shared_ptr<MenuBarEngine> engine, AppModelEnvironment environment)
    : environment_(std::move(environment)),
      hotkeyLog_(environment_.paths.file(HotkeyLog::fileName), clockOf(*environment_.loop)),
      backups_(environment_.paths, clockOf(*environment_.loop)),
      spacing_(environment_.globalPreferences),
      iconCache_(std::make_shared<IconCache>(environment_.paths, environment_.workspace, environment_.workspaceIcons)),
      axTrusted_(environment_.accessibility->isProcessTrusted()),
      engine_(std::move(engine)) {
    const auto stores = storeEnvironment();
    layoutStore_ = JSONStore<SectionLayout>::make(stores, "layout.json", SectionLayout{}, storeDebounce);
    settingsStore_ = JSONStore<Settings>::make(stores, "settings.json", Settings{}, storeDebounce);
    profilesStore_ = JSONStore<ProfileSet>::make(stores, "profiles.json", ProfileSet{}, storeDebounce);
    triggersStore_ = JSONStore<TriggerSet>::make(stores, "triggers.json", TriggerSet{}, storeDebounce);
}

AppModel::~AppModel() = default;

StoreEnvironment AppModel::storeEnvironment() const {
    return StoreEnvironment{environment_.paths, environment_.storeHealth, environment_.systemLog, *environment_.loop};
}

void AppModel::launch(rt::Task<void> work, std::source_location where) {
    rt::spawn(loop(), engineCall(shared_from_this(), std::move(work), environment_.systemLog, where), where);
}

rt::TaskHandle<void> AppModel::spawnLogged(rt::Task<void> work, std::source_location where) {
    return rt::spawn(loop(), platform::loggingUnexpected(std::move(work), environment_.systemLog, where), where);
}

void AppModel::logUnexpected(std::source_location where) const { platform::logUnexpected(*environment_.systemLog, where); }

void AppModel::changeSettings(const std::function<void(Settings&)>& change) {
    change(settings_);
    emit settingsChanged();
}

void AppModel::setItems(Items items) {
    items_ = std::move(items);
    searchIndex_.reset();
    emit itemsChanged();
}

rt::Task<void> AppModel::start() { return startSequence(shared_from_this()); }

rt::Task<void> AppModel::startSequence(std::shared_ptr<AppModel> self) {
    // A save cut short by a kill leaves its temporary file behind; nothing else ever removes it.
    rt::files::removeStaleTemporaries(self->environment_.paths.root());
    self->installStoreWriteListener();
    self->assign(self->settings_, self->settingsStore_->value(), &AppModel::settingsChanged);
    const auto& health = *self->environment_.storeHealth;
    self->assign(self->recoveredFiles_, health.recovered(), &AppModel::recoveredFilesChanged);

    // A person whose settings file was set aside while other store files loaded has been through onboarding.
    const bool settingsSetAside = std::ranges::any_of(
        self->recoveredFiles_, [](const auto& recovered) { return recovered.fileName == "settings.json"; });
    const auto loaded = health.loadedFromDisk();
    const bool otherStoreLoaded =
        loaded.contains("layout.json") || loaded.contains("profiles.json") || loaded.contains("triggers.json");
    if (settingsSetAside && !self->settings_.onboardingCompleted && otherStoreLoaded) {
        self->changeSettings([](Settings& settings) { settings.onboardingCompleted = true; });
        self->persistSettings();
    }

    self->applyWindowTheme();
    self->carryLoginItemOver();
    self->rebaselineSpacingIfNewLoginSession();
    self->applySettingsToEngine();
    self->updateRevealGestures();

    self->installEngineCallbacks();
    self->setHidingBlocked(self->engine_->hidingBlocked());
    self->streamTask_.replace(self->spawnLogged(itemStreamLoop(self->weak_from_this(), self->engine_)));

    self->setProfiles(self->profilesStore_->value());
    self->setTriggers(self->triggersStore_->value());
    SectionLayout layout = self->layoutStore_->value();
    self->setLayoutOrder(layout);
    try {
        co_await self->engine_->apply(layout);
    } catch (const EngineError&) {
        // The engine keeps whatever layout it had; the stored one is tried again at the next start.
    }
    co_await self->engine_->start();

    self->followUps_.add(self->spawnLoggedAfter(appearanceDelay, [](AppModel& model) -> rt::Task<void> {
        model.applyAppearance();
        co_return;
    }));
    self->startRules();
    self->startCloudSync();
}

void AppModel::installStoreWriteListener() {
    environment_.storeHealth->setWriteListener(
        [weak = weak_from_this(), loop = environment_.loop](const std::string& file,
                                                            const std::optional<std::string>& failure) {
            rt::postFor(*loop, weak, [file, failure](AppModel& self) { self.noteStoreWrite(file, failure); });
        });
}

void AppModel::installEngineCallbacks() {
    engine_->setOnLayoutChanged(rt::callbackFor(weak_from_this(), &AppModel::layoutChanged));
    engine_->setOnHidingBlockedChanged(rt::callbackFor(weak_from_this(), &AppModel::setHidingBlocked));
}

void AppModel::layoutChanged(const SectionLayout& layout) {
    // A layout a rule laid over the bar, or one an import is writing itself, is not the person's layout.
    if (override_->isActive() || isImporting_) return;
    setLayoutOrder(layout);
    // Handed over at once, so a quit right after a move still finds it in the store.
    layoutStore_->set(layout);
    sync_->localChange();
}

rt::Task<void> AppModel::itemStreamLoop(std::weak_ptr<AppModel> weak, std::shared_ptr<MenuBarEngine> engine) {
    auto stream = engine->itemsStream();
    auto show = rt::callbackFor(std::move(weak), &AppModel::showItems);
    while (true) {
        auto next = co_await stream.next();
        if (!next) break;
        show(std::move(*next));
    }
}

void AppModel::showItems(Items items) {
    // One list that cannot be shown does not end the loop: the next refresh brings another.
    try {
        setItems(hydrateIcons(std::move(items)));
        setHidingBlocked(engine_->hidingBlocked());
        refreshSecondaryBar();
        if (auto failed = std::exchange(notchCheck_, std::nullopt)) tellIfBehindNotch(*failed);
    } catch (...) {
        logUnexpected();
    }
}

AppModel::Items AppModel::hydrateIcons(Items items) const {
    for (auto& item : items) {
        const auto& bundleID = item.id.bundleID;
        auto icon = iconCache_->bestIcon(bundleID, item.appIcon);
        // Only a running application's item tells its name: a dormant placeholder's would overwrite it.
        if (icon && !item.isDormant) iconCache_->remember(bundleID, item.appName, icon);
        // The same image the engine already gave a live item: nothing to fill in.
        if (icon && !item.isDormant && icon == item.appIcon) continue;
        if (auto name = iconCache_->name(bundleID)) item.appName = *name;
        item.appIcon = icon;
    }
    return items;
}

bool AppModel::spacingNeedsLogout() const {
    return LoginSession::needsLogout(spacing_.currentSpacing(), settings_.spacingAppliedAtLogin);
}

namespace {

rt::Task<bool> logoutThrough(std::shared_ptr<platform::AppleEvents> appleEvents) {
    if (!appleEvents) co_return false;
    co_return co_await LogoutPrompt::requestLogout(std::move(appleEvents));
}

}  // namespace

rt::Task<bool> AppModel::requestLogout() {
    RT_ASSERT_MAIN_THREAD(loop());
    return logoutThrough(environment_.appleEvents);
}

AppearanceOverlayController& AppModel::appearanceOverlay() {
    if (!appearanceOverlay_) appearanceOverlay_ = environment_.makeAppearanceOverlay();
    return *appearanceOverlay_;
}

bool AppModel::launchAtLogin() const {
    return environment_.loginItems->status() == platform::LoginItemService::Status::enabled;
}

bool AppModel::launchAtLoginNeedsApproval() const {
    return environment_.loginItems->status() == platform::LoginItemService::Status::requiresApproval;
}

void AppModel::openLoginItemsSettings() { environment_.loginItems->openSystemSettingsLoginItems(); }

MenuBarStatus AppModel::menuStatus() const { return MenuBarStatus{revealShortcutDisplay()}; }

void AppModel::setCurrentSettingsPane(std::string pane) {
    assign(currentSettingsPane_, std::move(pane), &AppModel::currentSettingsPaneChanged);
}

void AppModel::setPendingSettingsPane(OptionalText pane) {
    assign(pendingSettingsPane_, std::move(pane), &AppModel::pendingSettingsPaneChanged);
}

void AppModel::setUpdateStatus(UpdateStatus status) {
    assign(updateStatus_, std::move(status), &AppModel::updateStatusChanged);
}

void AppModel::setShortcutProblems(Roles roles) {
    assign(shortcutProblems_, std::move(roles), &AppModel::shortcutProblemsChanged);
}

}  // namespace zorvel
