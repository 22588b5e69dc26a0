// The icon's clicks, the status menu and its actions.

#include <algorithm>

#include "ZorvelUI/AccessibilityPane.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/MenuKeyboard.hpp"
#include "Zorvel/ZorvelMenuRows.hpp"

namespace zorvel {

namespace {

constexpr platform::EventFlags option = platform::eventFlags::alternate;
constexpr platform::EventFlags control = platform::eventFlags::control;
const char* const otherManagerPrefix = "com.surteesstudios.Bartender";
const char* const warningSymbol = "exclamationmark.triangle.fill";

MenuRows::Row row(std::string title, std::optional<std::string> symbol,
                  MenuRows::Trailing trailing = MenuRows::Trailing::none()) {
    MenuRows::Row row;
    row.title = std::move(title);
    row.symbol = std::move(symbol);
    row.trailing = std::move(trailing);
    return row;
}

MenuRows::Row warningRow(std::string title) {
    auto warning = row(std::move(title), warningSymbol);
    warning.symbolColors = std::vector<std::string>{"honeyInkNS"};
    warning.tint = "honeyInkNS";
    return warning;
}

}  // namespace

void AppDelegate::iconClicked(const platform::Event& event) {
    auto current = services_.currentModifierFlags ? services_.currentModifierFlags() : 0;
    bool optionHeld = (current & option) || (event.flags & option);
    // The button reports the click by its mouse-down or mouse-up; either right-button event is secondary.
    bool rightButton = event.type == platform::EventType::rightMouseUp ||
                       event.type == platform::EventType::rightMouseDown ||
                       (event.isMouse() && event.button == platform::MouseButton::right);
    bool secondary = rightButton || (current & control) || (event.flags & control);
    if (IconClick::action(secondary, model()->settings().iconClickOpensMenu) == IconClick::Action::reveal) {
        revealFromIcon(optionHeld);
    } else {
        popUpMenu();
    }
}

void AppDelegate::revealFromIcon(bool includeAlwaysHidden) {
    auto& model = *this->model();
    if (model.secondaryBarEnabled()) {
        model.toggleSecondaryBar(includeAlwaysHidden);
    } else if (includeAlwaysHidden) {
        rt::spawn(*services_.loop, toggleEverything(engineHolder()));
    } else {
        model.toggleReveal();
    }
}

rt::Task<void> AppDelegate::toggleEverything(std::shared_ptr<HostEngine> engine) {
    co_await engine->toggleRevealed(true);
}

void AppDelegate::popUpMenu() {
    auto icon = engine().statusIcon();
    auto button = icon ? icon->button() : nullptr;
    if (!button) return;
    auto menu = buildMenu();
    double height = button->window() ? button->window()->frame.height() : 0;
    if (!services_.popUpMenu) return;
    // The icon stays pressed while its menu is open, as a status item with a menu of its own is.
    button->setHighlighted(true);
    services_.popUpMenu(std::move(menu), platform::Point{0, height + 4});
}

void AppDelegate::menuDidClose() {
    auto icon = engine().statusIcon();
    if (auto button = icon ? icon->button() : nullptr) button->setHighlighted(false);
}

std::string AppDelegate::keyEquivalent(const KeyShortcut& shortcut) {
    return MenuKeyboard::keyEquivalentOf(shortcut.keyCode);
}

StatusMenu AppDelegate::buildMenu() {
    StatusMenu status;
    status.menu = std::make_shared<platform::Menu>();
    auto& menu = *status.menu;
    statusMenuRows_ = std::make_shared<MenuRows>(ZorvelMenuRows::style(*services_.measure), services_.measure);
    auto& rows = *statusMenuRows_;
    status.rows = statusMenuRows_;

    auto add = [&](std::string action, std::string key = "") {
        platform::MenuItem item;
        item.action = std::move(action);
        item.keyEquivalent = std::move(key);
        item.toTarget = true;
        return menu.add(std::move(item));
    };
    auto addRow = [&](MenuRows::Row row, std::string action, std::string key = "") {
        auto item = add(std::move(action), std::move(key));
        item->title = row.title;
        rows.set(std::move(row), item);
        return item;
    };
    auto separator = [&] { menu.add(platform::MenuItem::separator()); };

    status.header = add("");
    status.header->isEnabled = false;
    separator();

    bool warned = false;
    auto addWarning = [&](std::string title) {
        addRow(warningRow(std::move(title)), "openLayoutPane");
        warned = true;
    };
    if (!services_.accessibility->isProcessTrusted())
        addWarning("Turn On Zorvel in " + AccessibilityPane::name(services_.processInfo->operatingSystemVersion()) + "…");
    auto running = services_.workspace->runningApplications();
    if (std::ranges::any_of(running, [](const auto& app) {
            return app.bundleIdentifier && app.bundleIdentifier->starts_with(otherManagerPrefix);
        }))
        addWarning("Bartender Is Running: Zorvel Has Paused Sorting…");
    if (warned) separator();

    if (auto update = services_.updates->availableUpdateRow(); update && services_.updates->canUpdate()) {
        addRow(ZorvelMenuRows::updateRow(update->title, update->subtitle), "openUpdates");
        separator();
    }

    auto version = services_.mainBundle->infoValue("CFBundleShortVersionString").value_or("");
    addRow(row("About Zorvel", "info.circle", MenuRows::Trailing::text("v" + version)), "showAbout");
    separator();
    auto settingsItem = addRow(row("Settings…", "gearshape", MenuRows::Trailing::keys({"⌘", ","})), "openSettings", ",");

    bool revealed = engine().isRevealed();
    auto eye = revealed ? "eye.slash" : "eye";
    addRow(row(revealed ? "Hide Items" : "Reveal Hidden Items", eye), "toggleReveal");
    auto all = addRow(row(revealed ? "Hide Items" : "Reveal All Items", eye), "toggleRevealAll");
    all->keyEquivalentModifierMask = option;
    all->isAlternate = true;

    const auto& settings = model()->settings();
    auto search = settings.searchShortcut.value_or(AppModel::defaultSearchShortcut);
    auto searchItem = addRow(row("Search Menu Bar Items…", "magnifyingglass",
                                 MenuRows::Trailing::keys(KeyShortcut::caps(search.display()))),
                             "openSearch", keyEquivalent(search));
    searchItem->keyEquivalentModifierMask = search.modifiers & 0x1E0000;
    addRow(row("Sort My Bar", "arrow.left.arrow.right"), "sortMyBar");

    const auto& profiles = model()->profiles();
    if (!profiles.profiles.empty()) {
        auto profileItem = addRow(row("Profile", "square.stack.3d.up"), "");
        auto submenu = std::make_shared<platform::Menu>();
        for (const auto& profile : profiles.profiles) {
            platform::MenuItem item;
            item.title = profile.name;
            item.action = "switchProfile:";
            item.toTarget = true;
            item.representedObject = profile.id.string();
            item.isOn = profiles.activeID && *profiles.activeID == profile.id;
            submenu->add(std::move(item));
        }
        profileItem->submenu = std::move(submenu);
    }
    separator();
    addRow(row("Welcome Tour…", "sparkles"), "startTour");
    addRow(row("Report a Problem…", "exclamationmark.bubble"), "reportProblem");
    addRow(row("Zorvel Website", "globe"), "openHelpPage");
    separator();
    auto quitItem = addRow(row("Quit Zorvel", "power", MenuRows::Trailing::keys({"⌘", "Q"})), "quit", "q");

    rows.keepKeyEquivalent(settingsItem, menu);
    rows.keepKeyEquivalent(searchItem, menu);
    rows.keepKeyEquivalent(quitItem, menu);
    fitHeader(status);
    return status;
}

void AppDelegate::fitHeader(StatusMenu& status) {
    status.width = status.rows->layout(*status.menu, 280);
    status.capsTrailing = status.rows->trailingMargin();
    status.headerHotkey = model()->menuStatusHotkey();
    status.headerCaps = KeyShortcut::caps(status.headerHotkey);
}

void AppDelegate::willHighlight(const std::shared_ptr<platform::MenuItem>& item) {
    if (statusMenuRows_) statusMenuRows_->willHighlight(item);
}

bool AppDelegate::perform(const std::string& action, const platform::MenuItem* sender) {
    if (action == "toggleReveal") {
        model()->toggleReveal();
    } else if (action == "toggleRevealAll") {
        rt::spawn(*services_.loop, toggleEverything(engineHolder()));
    } else if (action == "sortMyBar") {
        model()->sortMyBar();
    } else if (action == "switchProfile:") {
        auto id = sender && sender->representedObject ? rt::Uuid::parse(*sender->representedObject) : std::nullopt;
        if (id) model()->switchToProfile(*id);
    } else if (action == "openSettings") {
        settingsWindow().show();
    } else if (action == "openSearch") {
        searchPanel().show();
    } else if (action == "showAbout" || action == "openUpdates") {
        showSettingsOnPane("about");
    } else if (action == "openLayoutPane") {
        showSettingsOnPane("arrange");
    } else if (action == "startTour") {
        if (auto replay = model()->onReplayOnboarding()) replay();
    } else if (action == "reportProblem") {
        if (services_.reportWindow) services_.reportWindow->show(std::nullopt);
    } else if (action == "openHelpPage") {
        services_.urlOpener->open(helpPageURL);
    } else if (action == "quit") {
        services_.application->terminate();
    } else {
        return false;
    }
    return true;
}

}  // namespace zorvel
