#include "MenuBarEngine/MockMenuBarEngine.hpp"

#include <algorithm>

namespace zorvel {

MockMenuBarEngine::MockMenuBarEngine(std::vector<MenuBarItem> items) : items_(std::move(items)) {}

std::vector<MenuBarItem> MockMenuBarEngine::fixtures() {
    struct Fixture {
        const char* bundleID;
        const char* name;
        Section section;
        double x;
    };
    static constexpr Fixture bar[] = {
        {"com.getdropbox.dropbox", "Dropbox", Section::hidden, 600},
        {"com.flexibits.fantastical2.mac", "Fantastical", Section::shown, 640},
        {"com.agilebits.onepassword", "1Password", Section::shown, 680},
        {"com.smilesoftware.TextExpander", "TextExpander", Section::hidden, 720},
        {"com.runningwithcrayons.Alfred", "Alfred", Section::alwaysHidden, 760},
        {"com.apple.controlcenter", "Battery", Section::shown, 900},
        {"com.apple.controlcenter", "Wi-Fi", Section::shown, 940},
    };
    std::vector<MenuBarItem> items;
    for (const auto& fixture : bar) {
        items.push_back(MenuBarItem{
            .id = {.bundleID = fixture.bundleID,
                   .axIdentifier = std::nullopt,
                   .title = fixture.name,
                   .ordinal = 0},
            .pid = 0,
            .appName = fixture.name,
            .frame = platform::Rect::make(fixture.x, 0, 24, 24),
            .appIcon = nullptr,
            .capturedImage = nullptr,
            .section = fixture.section,
        });
    }
    return items;
}

EngineCapabilities MockMenuBarEngine::capabilities() const {
    return {EngineCapabilities::discoverItems, EngineCapabilities::hideItems,
            EngineCapabilities::reorderItems, EngineCapabilities::activateItems,
            EngineCapabilities::perItemFrames};
}

void MockMenuBarEngine::publish() {
    itemsStream_.yield(items_);
}

std::vector<MenuBarItem>::iterator MockMenuBarEngine::find(const MenuBarItemID& id) {
    return std::ranges::find(items_, id, &MenuBarItem::id);
}

void MockMenuBarEngine::setHidingBlocked(std::optional<HidingBlockedReason> reason) {
    bool changed = reason != hidingBlocked_;
    hidingBlocked_ = reason;
    if (changed && onHidingBlockedChanged_) onHidingBlockedChanged_(reason);
}

rt::Task<void> MockMenuBarEngine::retryHiding() {
    ++retryHidingCalls_;
    setHidingBlocked(std::nullopt);
    co_return;
}

rt::Task<void> MockMenuBarEngine::toggleRevealed(bool includingAlwaysHidden) {
    co_await setHiddenRevealed(!isRevealed_, includingAlwaysHidden);
}

rt::Task<void> MockMenuBarEngine::start() {
    publish();
    co_return;
}

rt::Task<void> MockMenuBarEngine::refresh() {
    publish();
    co_return;
}

rt::Task<void> MockMenuBarEngine::reconcileMenuBar(std::string) {
    publish();
    co_return;
}

rt::Task<void> MockMenuBarEngine::setHiddenRevealed(bool revealed, bool, bool) {
    // Hiding while tucking is suspended leaves the lanes revealed.
    isRevealed_ = revealed || tuckingSuspended_;
    publish();
    co_return;
}

rt::Task<void> MockMenuBarEngine::activate(MenuBarItemID id, ClickKind click) {
    if (find(id) == items_.end()) throw EngineError::itemNotFound();
    activations_.emplace_back(std::move(id), click);
    co_return;
}

rt::Task<void> MockMenuBarEngine::move(MenuBarItemID id, SectionPlacement placement) {
    auto found = find(id);
    if (found == items_.end()) throw EngineError::itemNotFound();
    MenuBarItem item = std::move(*found);
    items_.erase(found);
    item.section = placement.section;

    std::vector<std::size_t> lanePositions;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].section == placement.section) lanePositions.push_back(i);
    }
    // A negative index counts as the front of the lane.
    auto index = static_cast<std::size_t>(std::max<std::int64_t>(placement.index.value_or(0), 0));
    if (!placement.index || index >= lanePositions.size()) {
        items_.push_back(std::move(item));
    } else {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(lanePositions[index]), std::move(item));
    }
    publish();
    co_return;
}

rt::Task<void> MockMenuBarEngine::apply(SectionLayout layout) {
    std::vector<MenuBarItem> arranged;
    auto isArranged = [&](const MenuBarItemID& id) {
        return std::ranges::find(arranged, id, &MenuBarItem::id) != arranged.end();
    };
    for (Section lane : allSections) {
        for (const auto& id : layout.ids(lane)) {
            // An identity listed more than once goes where the layout's precedence puts it, once.
            if (layout.section(id) != lane || isArranged(id)) continue;
            auto found = find(id);
            if (found == items_.end()) continue;
            arranged.push_back(*found);
            arranged.back().section = lane;
        }
    }
    for (const auto& item : items_) {
        if (!isArranged(item.id)) arranged.push_back(item);
    }
    items_ = std::move(arranged);
    publish();
    co_return;
}

}  // namespace zorvel
