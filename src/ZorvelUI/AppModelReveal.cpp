#include <algorithm>

#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

void AppModel::revealHidden() { launch(engine_->setHiddenRevealed(true, false, false)); }

void AppModel::hideHidden() { launch(engine_->setHiddenRevealed(false, false, false)); }

void AppModel::toggleReveal() { launch(engine_->toggleRevealed(false)); }

void AppModel::retryHiding() { launch(engine_->retryHiding()); }

AppModel::Items AppModel::floatingBarItems(bool includeAlwaysHidden) const {
    Items kept;
    std::ranges::copy_if(items_, std::back_inserter(kept), [&](const MenuBarItem& item) {
        if (item.isDormant) return false;
        return item.section == Section::hidden || (includeAlwaysHidden && item.section == Section::alwaysHidden);
    });
    std::ranges::stable_sort(kept, {}, [](const MenuBarItem& item) { return item.frame.minX(); });
    return kept;
}

void AppModel::toggleSecondaryBar(bool includeAlwaysHidden) {
    if (!secondaryBar_) secondaryBar_ = environment_.makeSecondaryBar(weak_from_this());
    auto listed = floatingBarItems(includeAlwaysHidden);
    auto anchor = engine_->iconFrame();
    if (secondaryBar_->isVisible()) {
        closeSecondaryBar();
    } else {
        secondaryBar_->show(listed, anchor, includeAlwaysHidden);
    }
}

void AppModel::closeSecondaryBar() {
    secondaryBar_->orderOutPanel();
    secondaryBar_->setVisible(false);
    secondaryBar_->removeDismissMonitors();
    secondaryBar_->writeState({});
}

void AppModel::setSecondaryBarEnabled(bool on) {
    changeSettings([&](Settings& settings) { settings.secondaryBarEnabled = on; });
    persistSettings();
    if (!on && secondaryBar_) closeSecondaryBar();
}

void AppModel::refreshSecondaryBar() {
    if (!secondaryBar_ || !secondaryBar_->isVisible()) return;
    const bool includeAlwaysHidden = secondaryBar_->includesAlwaysHidden();
    secondaryBar_->show(floatingBarItems(includeAlwaysHidden), engine_->iconFrame(), includeAlwaysHidden);
}

void AppModel::updateRevealGestures() {
    if (!gestures_) gestures_ = environment_.makeRevealGestures(weak_from_this());
    gestures_->update(settings_.revealOnHover, settings_.revealOnScroll);
}

std::string AppModel::revealClickPhrase() const { return settings_.iconClickOpensMenu ? "right-click" : "click"; }

std::string AppModel::menuClickPhrase() const { return settings_.iconClickOpensMenu ? "click" : "right-click"; }

}  // namespace zorvel
