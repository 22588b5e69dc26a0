#include <algorithm>

#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

namespace {
constexpr std::string_view layoutBackupLabel = "layout";
constexpr std::size_t backupsKept = 10;
}  // namespace

void AppModel::snapshotLayout(const SectionLayout& layout) const {
    backups_.snapshot(layout, layoutBackupLabel, backupsKept);
}

void AppModel::snapshotProfiles() const { backups_.snapshot(profiles_, "profiles", backupsKept); }

void AppModel::snapshotTriggers() const { backups_.snapshot(triggers_, "triggers", backupsKept); }

void AppModel::move(const MenuBarItemID& item, Section section, const std::optional<MenuBarItemID>& anchor) {
    std::optional<std::int64_t> index;
    if (anchor) {
        auto ids = layoutOrder_.ids(section);
        std::erase(ids, item);
        auto found = std::ranges::find(ids, *anchor);
        if (found != ids.end()) index = found - ids.begin();
    }

    const auto live = std::ranges::find_if(items_, [&](const MenuBarItem& candidate) { return candidate.id == item; });
    const bool isLive = live != items_.end();
    // An item that already shows in the hidden lane it goes to needs no drag.
    const bool staysHidden = section != Section::shown && isLive && live->section == section;

    const SectionPlacement placement{section, index};
    // A move that leaves the stored order as it is keeps no backup: restoring one would change nothing.
    if (layoutOrder_.placing(item, placement) != layoutOrder_) snapshotLayout(layoutOrder_);
    if (override_->isActive()) {
        // The engine's reports are not the person's layout now: the move goes into the person's layout, which
        // the rule's layout is built on and which comes back when the rule lets go.
        takeUserLayoutLater(layoutOrder_.placing(item, placement));
    } else {
        launch(engine_->move(item, placement));
    }

    if (staysHidden) return;
    if (isLive && live->isDormant) return;
    movedSinceReconcile_.insert(item);
    scheduleUserMoveReconcile();
}

void AppModel::scheduleUserMoveReconcile() {
    reconcileTask_.cancel();
    if (settingsOpen_) return;
    reconcileTask_.replace(spawnLoggedAfter(reconcileDelay, &AppModel::reconcileUserMoves));
}

rt::Task<void> AppModel::reconcileUserMoves() {
    // Taken on waking, so moves made during the wait are part of this run.
    auto moved = std::exchange(movedSinceReconcile_, {});
    co_await engine_->reconcileMenuBar("user-move", std::move(moved));
}

void AppModel::setSettingsOpen(bool open) {
    const bool wasOpen = std::exchange(settingsOpen_, open);
    if (wasOpen == open) return;
    emit settingsOpenChanged();
    settingsOpenToggled();
}

void AppModel::settingsOpenToggled() {
    applySettingsToEngine();
    if (settingsOpen_ || !settings_.liveLayout) return;
    reconcileTask_.cancel();
    movedSinceReconcile_.clear();
    // Not kept in reconcileTask_: reopening the window does not stop it (reordering is off again then).
    followUps_.add(spawnLoggedAfter(reconcileDelay, [](AppModel& model) {
        return model.engine_->reconcileMenuBar("settings-closed", std::nullopt);
    }));
}

AppModel::Items AppModel::items(Section section) const {
    const auto& wanted = layoutOrder_.ids(section);
    auto position = [&](const MenuBarItem& item) {
        return std::ranges::find(wanted, item.id) - wanted.begin();  // unlisted ones come after every listed one
    };
    Items lane;
    std::ranges::copy_if(items_, std::back_inserter(lane), [&](const MenuBarItem& item) { return item.section == section; });
    std::ranges::stable_sort(lane, [&](const MenuBarItem& a, const MenuBarItem& b) {
        const auto pa = position(a), pb = position(b);
        if (pa != pb) return pa < pb;
        return a.frame.minX() < b.frame.minX();
    });
    return lane;
}

void AppModel::refresh() {
    setAxTrusted(environment_.accessibility->isProcessTrusted());
    launch(engine_->refresh());
}

void AppModel::setLiveLayout(bool on) {
    changeSettings([&](Settings& settings) { settings.liveLayout = on; });
    persistSettings();
    applySettingsToEngine();
}

bool AppModel::sortMyBar() {
    if (!override_->isActive()) snapshotLayout(layoutOrder_);
    spawnLogged(sortTask(shared_from_this()));
    return true;
}

rt::Task<void> AppModel::sortTask(std::shared_ptr<AppModel> self) {
    self->engine_->setReorderEnabled(true);
    try {
        co_await self->engine_->reconcileMenuBar("sort-my-bar");
    } catch (...) {
        // The switch goes back below whatever the run did.
        self->logUnexpected();
    }
    self->engine_->setReorderEnabled(self->settings_.liveLayout && !self->settingsOpen_);
}

rt::Task<AppModel::LayoutRestore> AppModel::restoreLastLayoutBackup() {
    auto self = shared_from_this();
    if (self->override_->isActive()) co_return LayoutRestore::heldByRule;
    auto backup = self->backups_.latest<SectionLayout>(layoutBackupLabel);
    if (!backup) co_return LayoutRestore::noBackup;
    const SectionLayout replaced = self->layoutStore_->value();
    const bool taken = co_await applyToEngine(self, *backup);
    if (!taken) {
        // Nothing was replaced, so no backup slot is spent and the same backup stays the newest.
        self->events().record("layout-restore-failed");
        co_return LayoutRestore::refusedByEngine;
    }
    self->snapshotLayout(replaced);
    self->storeUserLayout(*backup);
    self->events().record("layout-restored");
    co_return LayoutRestore::restored;
}

rt::Task<bool> AppModel::applyToEngine(std::shared_ptr<AppModel> self, SectionLayout layout) {
    try {
        co_await self->engine_->apply(std::move(layout));
        co_return true;
    } catch (const EngineError&) {
    } catch (...) {
        self->logUnexpected();
    }
    co_return false;
}

void AppModel::takeUserLayoutLater(SectionLayout layout, std::source_location where) {
    spawnLogged(
        [](std::shared_ptr<AppModel> self, SectionLayout layout) -> rt::Task<void> {
            co_await self->takeUserLayout(std::move(layout));
        }(shared_from_this(), std::move(layout)),
        where);
}

void AppModel::storeUserLayout(const SectionLayout& layout) {
    setLayoutOrder(layout);
    layoutStore_->set(layout);
    sync_->localChange();
}

rt::Task<bool> AppModel::takeUserLayout(SectionLayout layout) {
    auto self = shared_from_this();
    if (!self->override_->isActive()) co_return co_await applyToEngine(self, std::move(layout));
    // A rule's layout is on the bar: the new layout is stored as the person's, the override is built anew on
    // it (when it starts from the person's layout) and the new layout comes back when the rule lets go.
    self->storeUserLayout(layout);
    if (self->override_->holdsLayout()) {
        self->override_->personLayoutChanged();
    } else {
        co_return co_await applyToEngine(self, std::move(layout));
    }
    co_return true;
}

}  // namespace zorvel
