#include "ZorvelUI/Appearance/MenuBarOverlay.hpp"

#include "Runtime/MainThread.hpp"
#include "Runtime/SpawnFor.hpp"
#include "ZorvelUI/Appearance/OverlayPlan.hpp"

namespace zorvel {

std::shared_ptr<MenuBarOverlay> MenuBarOverlay::make(rt::MainLoop& loop, std::shared_ptr<platform::Screens> screens,
                                                     std::shared_ptr<platform::BorderlessWindows> windows,
                                                     std::function<bool()> darkAppearance) {
    auto overlay = std::shared_ptr<MenuBarOverlay>(
        new MenuBarOverlay(loop, std::move(screens), std::move(windows), std::move(darkAppearance)));
    // A burst of display changes rebuilds once, at the next turn, with the look last applied.
    auto rebuildSoon = [](MenuBarOverlay& self) {
        if (!self.look_) return;
        self.pendingRebuild_.replace(rt::spawnFor(self.loop_, self.weak_from_this(), [](MenuBarOverlay& overlay) {
            overlay.tearDown();
            overlay.build();
        }));
    };
    overlay->screensChanged_ =
        overlay->screens_->onScreenParametersChanged(rt::callbackFor(overlay->weak_from_this(), rebuildSoon));
    return overlay;
}

MenuBarOverlay::MenuBarOverlay(rt::MainLoop& loop, std::shared_ptr<platform::Screens> screens,
                               std::shared_ptr<platform::BorderlessWindows> windows,
                               std::function<bool()> darkAppearance)
    : loop_(loop), screens_(std::move(screens)), factory_(std::move(windows)),
      darkAppearance_(std::move(darkAppearance)) {}

void MenuBarOverlay::apply(const Appearance& appearance) {
    RT_ASSERT_MAIN_THREAD(loop_);
    pendingRebuild_.cancel();
    look_ = appearance;
    tearDown();
    build();
}

void MenuBarOverlay::tearDown() {
    // Ordered out and then closed, so no window is left behind for the life of the process.
    for (auto& window : windows_) window->orderOut();
    windows_.clear();
}

void MenuBarOverlay::build() {
    const bool dark = darkAppearance_ && darkAppearance_();
    for (auto& options : OverlayPlan::windows(screens_->screens(), *look_, dark)) {
        windows_.push_back(factory_->makeWindow(std::move(options)));
        windows_.back()->orderFrontRegardless();
    }
}

}  // namespace zorvel
