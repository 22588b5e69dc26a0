#include "ZorvelUI/Search/MenuBarGestures.hpp"

#include "Runtime/SpawnFor.hpp"
#include "ZorvelCore/RevealGeometry.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

std::shared_ptr<MenuBarGestures> MenuBarGestures::make(Services services, std::weak_ptr<AppModel> model) {
    return std::shared_ptr<MenuBarGestures>(new MenuBarGestures(std::move(services), std::move(model)));
}

MenuBarGestures::MenuBarGestures(Services services, std::weak_ptr<AppModel> model)
    : services_(std::move(services)), model_(std::move(model)) {}

std::optional<platform::MonitorHandle> MenuBarGestures::watch(platform::EventMask mask,
                                                               void (MenuBarGestures::*handler)()) {
    return services_.monitors->addGlobalMonitor(
        mask, rt::callbackFor(weak_from_this(), [handler](MenuBarGestures& self, const platform::Event& event) {
            if (!platform::postedBy(event, self.services_.self)) (self.*handler)();
        }));
}

void MenuBarGestures::update(bool hover, bool scroll) {
    if (hover && !moveMonitor_) moveMonitor_ = watch(platform::eventMasks::mouseMoved, &MenuBarGestures::pointerMoved);
    if (!hover && moveMonitor_) {
        services_.monitors->removeMonitor(*moveMonitor_);
        moveMonitor_.reset();
        hoverArmed_ = false;
    }
    if (scroll && !scrollMonitor_) scrollMonitor_ = watch(platform::eventMasks::scrollWheel, &MenuBarGestures::scrolled);
    if (!scroll && scrollMonitor_) {
        services_.monitors->removeMonitor(*scrollMonitor_);
        scrollMonitor_.reset();
    }
}

bool MenuBarGestures::pointerInStrip() const {
    std::vector<RevealGeometry::Screen> screens;
    for (const auto& screen : services_.screens->screens()) screens.push_back({screen.frame, screen.visibleFrame});
    return RevealGeometry::isInMenuBarStrip(services_.monitors->mouseLocation(), screens);
}

void MenuBarGestures::pointerMoved() {
    if (!pointerInStrip()) {
        hoverArmed_ = false;
        return;
    }
    auto model = model_.lock();
    if (!model || model->isRevealed() || hoverArmed_) return;
    hoverArmed_ = true;
    // Never cancelled: the flag alone decides whether the check acts.
    rt::scheduleFor(*services_.loop, dwell, weak_from_this(), &MenuBarGestures::dwellEnded);
}

void MenuBarGestures::dwellEnded() {
    if (!hoverArmed_) return;
    hoverArmed_ = false;
    if (!pointerInStrip()) return;
    auto model = model_.lock();
    if (!model || model->isRevealed()) return;
    model->revealHidden();
}

void MenuBarGestures::scrolled() {
    if (!pointerInStrip()) return;
    const auto now = services_.loop->now();
    if (lastScrollToggle_ && now - *lastScrollToggle_ <= scrollQuiet) return;
    auto model = model_.lock();
    if (!model) return;
    lastScrollToggle_ = now;
    model->toggleReveal();
}

}  // namespace zorvel
