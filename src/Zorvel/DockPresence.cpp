#include "Zorvel/DockPresence.hpp"

#include "Runtime/MainThread.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/Spawn.hpp"
#include "Zorvel/ZorvelMainMenu.hpp"

namespace zorvel {

namespace {

using Windows = std::vector<std::shared_ptr<platform::Window>>;

rt::Task<void> restoreLater(DockPresence* presence, Windows windows) {
    // Cancelled only when the presence goes.
    const auto slept = co_await rt::sleep(rt::seconds(0.25));
    if (slept == rt::Slept::cancelled) co_return;
    presence->restore(windows, false);
}

}  // namespace

DockPresence::DockPresence(std::shared_ptr<platform::Application> application, rt::MainLoop& loop)
    : application_(std::move(application)), loop_(loop) {}

void DockPresence::apply(bool showInDock) {
    RT_ASSERT_MAIN_THREAD(loop_);
    auto wanted = showInDock ? platform::ActivationPolicy::regular : platform::ActivationPolicy::accessory;
    if (showInDock) {
        if (!mainMenu_ && hasMenuTarget_) mainMenu_ = ZorvelMainMenu::build();
        application_->setMainMenu(mainMenu_);
    }
    if (application_->activationPolicy() == wanted) return;
    Windows visible;
    for (auto& window : application_->windows())
        if (window->isVisible()) visible.push_back(window);
    application_->setActivationPolicy(wanted);
    if (!showInDock) application_->setMainMenu(std::nullopt);
    if (visible.empty()) return;
    restore(visible, true);
    restores_.add(rt::spawn(loop_, restoreLater(this, visible)));
}

void DockPresence::restore(const Windows& windows, bool activating) {
    if (application_->isHidden()) application_->unhide();
    for (const auto& window : windows) window->orderFrontRegardless();
    if (!activating) return;
    // Only a request: when it is refused the windows are in front all the same, and a click on one of them
    // activates the app. Asking again later could pull the person back from the app they went to.
    application_->activate();
    if (!windows.empty()) windows.back()->makeKeyAndOrderFront();
}

}  // namespace zorvel
