#include "ZorvelUI/Layout/ArrangePresenter.hpp"

#include <algorithm>

#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

using qtvalues::text;

ArrangePresenter::ArrangePresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop,
                                   std::shared_ptr<design::MenuBarColor> barColor)
    : model_(std::move(model)) {
    const auto& workspace = model_->workspace();
    design::ItemDisplay::BundlePathLookup bundlePathOf;
    if (workspace)
        bundlePathOf = [workspace](const std::string& bundleID) { return workspace->urlForApplication(bundleID); };
    for (auto section : allSections)
        lanes_[static_cast<std::size_t>(section)] = LanePresenter::make(model_, loop, section, bundlePathOf, barColor);
    for (auto signal : {&AppModel::settingsChanged, &AppModel::lastSavedAtChanged, &AppModel::axTrustedChanged,
                        &AppModel::hidingBlockedChanged, &AppModel::itemsChanged})
        connect(model_.get(), signal, this, &ArrangePresenter::changed);
    if (!workspace) return;
    auto lookAgain = [this](const platform::RunningApplication&) { lookForOtherManager(); };
    launched_ = workspace->onDidLaunchApplication(lookAgain);
    terminated_ = workspace->onDidTerminateApplication(lookAgain);
}

QVariant ArrangePresenter::savedAt() const { return qtvalues::moment(model_->lastSavedAt()); }

QString ArrangePresenter::blurb() const {
    const bool opensMenu = model_->settings().iconClickOpensMenu;
    return QString("Drag an icon to another lane, or right-click it. Shown stays in the bar. Hidden comes out when "
                   "you %1 Zorvel's icon. Always Hidden needs {option} as well.")
        .arg(opensMenu ? "right-click" : "click");
}

QString ArrangePresenter::accessibilityTitle() const {
    return text("Zorvel needs " + model_->accessibilityPaneName() + " to see your menu bar");
}

QString ArrangePresenter::accessibilityText() const {
    return text("Turn on Zorvel under " + model_->accessibilityPanePath() +
                ". If Zorvel isn't in the list, or it's on and this still shows, press the button below: it clears "
                "any entry an earlier copy of Zorvel left and asks macOS to add this one.");
}

QString ArrangePresenter::hidingHeadline() const {
    const auto& reason = model_->hidingBlocked();
    return reason ? text(reason->headline()) : QString();
}

QString ArrangePresenter::hidingDetail() const {
    const auto& reason = model_->hidingBlocked();
    return reason ? text(reason->detail()) : QString();
}

QString ArrangePresenter::hidingFix() const {
    const auto& reason = model_->hidingBlocked();
    if (!reason) return {};
    auto fix = reason->userFix();
    return fix ? text(*fix) : QString();
}

QString ArrangePresenter::ownIconDetail() const {
    const auto& settings = model_->settings();
    if (settings.hideZorvelIcon)
        return text("Hidden. {" + model_->revealShortcutDisplay() + "} still works. Open Zorvel again for Settings.");
    const bool opensMenu = settings.iconClickOpensMenu;
    return QString("%1 it for Zorvel's menu; %2 it to reveal your hidden items.")
        .arg(opensMenu ? "Click" : "Right-click", opensMenu ? "right-click" : "click");
}

QString ArrangePresenter::ownIconHelp() const {
    return iconShown() ? "Hide Zorvel's icon from the menu bar" : "Show Zorvel's icon in the menu bar";
}

QString ArrangePresenter::layoutFootnote() const {
    return model_->settings().liveLayout
               ? "Your real menu bar follows a moment after you move an icon. The cursor hides briefly while it does."
               : "On-Demand is on: Sort My Bar applies your changes to the real menu bar.";
}

QString ArrangePresenter::diagnostics() const {
    const auto count = model_->items().size();
    return text(model_->accessibilityPaneName() + (model_->axTrusted() ? " on" : " off") + " · " +
                std::to_string(count) + " menu bar item" + (count == 1 ? "" : "s") + " seen");
}

QString ArrangePresenter::diagnosticsSymbol() const {
    return model_->axTrusted() ? "checkmark.seal.fill" : "xmark.seal";
}

void ArrangePresenter::appeared() {
    model_->refresh();
    lookForOtherManager();
}

void ArrangePresenter::rescan() { model_->refresh(); }

void ArrangePresenter::openAccessibilitySettings() { model_->openAccessibilitySettings(); }

void ArrangePresenter::retryHiding() { model_->retryHiding(); }

void ArrangePresenter::setIconShown(bool shown) { model_->setHideZorvelIcon(!shown); }

void ArrangePresenter::lookForOtherManager() {
    const auto& workspace = model_->workspace();
    if (!workspace) return;
    const auto running = workspace->runningApplications();
    const bool found = std::ranges::any_of(running, [](const platform::RunningApplication& application) {
        return application.bundleIdentifier.value_or("").starts_with(otherManagerPrefix);
    });
    if (found == otherManagerRunning_) return;
    otherManagerRunning_ = found;
    emit changed();
}

}  // namespace zorvel
