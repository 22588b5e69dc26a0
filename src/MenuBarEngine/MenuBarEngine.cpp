#include "MenuBarEngine/MenuBarEngine.hpp"

namespace zorvel {

// Both defaults hand back the task of the member they stand for; it runs where the caller awaits it, which is
// the main loop.

rt::Task<void> MenuBarEngine::reconcileMenuBar(std::string trigger, std::optional<std::set<MenuBarItemID>>) {
    return reconcileMenuBar(std::move(trigger));
}

rt::Task<void> MenuBarEngine::setHiddenRevealed(bool revealed, bool includingAlwaysHidden) {
    return setHiddenRevealed(revealed, includingAlwaysHidden, false);
}

}  // namespace zorvel
